include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_destination "${CMAKE_INSTALL_LIBDIR}/cmake/stage_dialog")
set(scripts_destination "${CMAKE_INSTALL_DATADIR}/stage_dialog/scripts")

install(TARGETS stage_dialog EXPORT stage_dialog INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY scripts/include/ host/include/ TYPE INCLUDE)
install(DIRECTORY scripts/en scripts/sc scripts/tc scripts/th DESTINATION "${scripts_destination}")
install(EXPORT stage_dialog NAMESPACE stage_dialog:: FILE stage_dialog-targets.cmake
    DESTINATION "${package_destination}")

configure_package_config_file(cmake/stage_dialog-config.cmake.in stage_dialog-config.cmake
    INSTALL_DESTINATION "${package_destination}" PATH_VARS scripts_destination)
write_basic_package_version_file(stage_dialog-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/stage_dialog-config.cmake"
    "${PROJECT_BINARY_DIR}/stage_dialog-config-version.cmake"
    DESTINATION "${package_destination}")
