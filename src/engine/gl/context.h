#pragma once

#include <EGL/egl.h>

namespace zelvo::gl {

/// An OpenGL ES 3.0 context without a window.
class Context {
public:
    /// Throws Error if no device offers one.
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// Makes the context current for its own lifetime, and then restores the one that the app had.
    class Scope {
    public:
        explicit Scope(const Context& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        [[nodiscard]] bool entered() const { return entered_; }

    private:
        EGLDisplay ownDisplay_;
        EGLDisplay display_ = eglGetCurrentDisplay();
        EGLContext context_ = eglGetCurrentContext();
        EGLSurface draw_ = eglGetCurrentSurface(EGL_DRAW);
        EGLSurface read_ = eglGetCurrentSurface(EGL_READ);
        bool entered_;
    };

private:
    bool tryDisplay(EGLDisplay display);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace zelvo::gl
