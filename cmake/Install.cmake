# What apps link: all rooms in one shared library that shows only the public API, so that an app needs none of the
# headers or libraries behind it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

file(CONFIGURE OUTPUT ${ZELVO_GENERATED}/library.cpp CONTENT "")
add_library(zelvo SHARED ${ZELVO_GENERATED}/library.cpp)
add_library(zelvo::zelvo ALIAS zelvo)
target_link_libraries(zelvo PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zelvo_player>")
target_link_options(zelvo PRIVATE LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)
target_compile_features(zelvo PUBLIC cxx_std_20)
target_include_directories(zelvo INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
set_target_properties(zelvo PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
                                       LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/exports.map)

set(configuration ${CMAKE_INSTALL_LIBDIR}/cmake/zelvo)
install(TARGETS zelvo EXPORT zelvo INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS zelvo_runner)
install(DIRECTORY include/zelvo TYPE INCLUDE)
install(EXPORT zelvo NAMESPACE zelvo:: FILE zelvoConfig.cmake DESTINATION ${configuration})
write_basic_package_version_file(${ZELVO_GENERATED}/zelvoConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${ZELVO_GENERATED}/zelvoConfigVersion.cmake DESTINATION ${configuration})
