# OpenCV's own CMake files come only with the whole of it, and the analysis needs three modules.
find_path(ZELVO_OPENCV_INCLUDE opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(zelvo_opencv INTERFACE)
target_include_directories(zelvo_opencv SYSTEM INTERFACE ${ZELVO_OPENCV_INCLUDE})
foreach(module photo imgproc core)
    find_library(ZELVO_OPENCV_${module} opencv_${module} REQUIRED)
    target_link_libraries(zelvo_opencv INTERFACE ${ZELVO_OPENCV_${module}})
endforeach()
