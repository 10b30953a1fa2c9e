# A room is one folder of src/ and one target. Its sources, shaders and packages are found by where they lie, so
# adding one never means editing a list.

set(ZELVO_GENERATED ${PROJECT_BINARY_DIR}/generated)

# Most of a small file's compile time goes into these.
function(zelvo_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
                              <span> <string> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Embeds ROOM/shaders/some_name.glsl as zelvo::shaders::someName, declared in "ROOM/shaders.h".
function(zelvo_embed_shaders room)
    file(GLOB shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/shaders/*.glsl)
    if(NOT shaders)
        return()
    endif()
    file(GLOB includes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*/shaders/lib/*.glsl)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedShaders.cmake)
    set(source ${ZELVO_GENERATED}/${room}/shaders.cpp)
    set(symbols "")
    set(declarations "")
    foreach(shader IN LISTS shaders)
        get_filename_component(symbol ${shader} NAME_WE)
        while(symbol MATCHES "^(.*)_(.)(.*)$")
            string(TOUPPER ${CMAKE_MATCH_2} initial)
            set(symbol "${CMAKE_MATCH_1}${initial}${CMAKE_MATCH_3}")
        endwhile()
        list(APPEND symbols ${symbol})
        string(APPEND declarations "extern const Shader ${symbol};\n")
    endforeach()
    file(CONFIGURE OUTPUT ${ZELVO_GENERATED}/${room}/shaders.h
         CONTENT "#pragma once\n#include \"core/scene/shader.h\"\nnamespace zelvo::shaders {\n${declarations}}\n")
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DROOM=${room} "-DSHADERS=${shaders}"
                "-DSYMBOLS=${symbols}" -DOUTPUT=${source} -P ${script}
        DEPENDS ${shaders} ${includes} ${script}
        COMMENT "Embedding the shaders of ${room}"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings SKIP_PRECOMPILE_HEADERS ON)
    target_sources(zelvo_${room} PRIVATE ${source})
endfunction()

# zelvo_room(NAME [USES public libraries] [HIDES private libraries])
function(zelvo_room room)
    cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/${room}/(packages/[^/]*|main\\.cpp)$")
    add_library(zelvo_${room} STATIC ${sources})
    target_link_libraries(zelvo_${room} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    zelvo_embed_shaders(${room})
    zelvo_precompile(zelvo_${room})
endfunction()

# Gives TARGET the function NAMESPACE::all(), which lists one factory per file: some_name.cpp defines
# `RESULT NAMESPACE::some_name()`. HEADER declares all().
function(zelvo_list_factories target)
    cmake_parse_arguments(ARG "" "NAMESPACE;RESULT;HEADER" "FILES" ${ARGN})
    set(declarations "")
    set(entries "")
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(name ${file} NAME_WE)
        string(APPEND declarations "${ARG_RESULT} ${name}();\n")
        string(APPEND entries "        {\"${name}\", ${name}},\n")
    endforeach()
    set(source ${ZELVO_GENERATED}/${target}_factories.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${ARG_HEADER}\"
namespace ${ARG_NAMESPACE} {
${declarations}
std::vector<Factory> all() {
    return {
${entries}    };
}
}
")
    target_sources(${target} PRIVATE ${source})
endfunction()
