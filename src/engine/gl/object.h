#pragma once

#include <GLES3/gl3.h>

namespace zelvo::gl {

/// The one owner of an OpenGL name. It must be made and destroyed with its context current.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &name_); }

    [[nodiscard]] GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

inline void generateProgram(GLsizei /*count*/, GLuint* name) {
    *name = glCreateProgram();
}

inline void deleteProgram(GLsizei /*count*/, const GLuint* name) {
    glDeleteProgram(*name);
}

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using ProgramObject = Object<generateProgram, deleteProgram>;
using SamplerObject = Object<glGenSamplers, glDeleteSamplers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace zelvo::gl
