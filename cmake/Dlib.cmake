# dlib's own CMake files ask for everything that it can use, and the analysis needs only its linear algebra.
find_path(ZELVO_DLIB_INCLUDE dlib/image_processing.h REQUIRED)
add_library(zelvo_dlib INTERFACE)
target_include_directories(zelvo_dlib SYSTEM INTERFACE ${ZELVO_DLIB_INCLUDE})
foreach(library dlib lapack blas)
    find_library(ZELVO_DLIB_${library} ${library} REQUIRED)
    target_link_libraries(zelvo_dlib INTERFACE ${ZELVO_DLIB_${library}})
endforeach()
target_link_libraries(zelvo_dlib INTERFACE Threads::Threads)
