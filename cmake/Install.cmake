include(GNUInstallDirs)

# The program looks for its files beside itself, so all of them go into one folder and a link to it into bin.
set(home "${CMAKE_INSTALL_LIBEXECDIR}/velmora")
install(TARGETS velmora DESTINATION "${home}")
install(DIRECTORY assets "${PROJECT_BINARY_DIR}/fonts" DESTINATION "${home}")

file(RELATIVE_PATH program "/${CMAKE_INSTALL_BINDIR}" "/${home}/velmora")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/launcher")
file(CREATE_LINK "${program}" "${PROJECT_BINARY_DIR}/launcher/velmora" SYMBOLIC)
install(DIRECTORY "${PROJECT_BINARY_DIR}/launcher/" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES cmake/velmora.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES assets/Images/Game/Brand/Icon.svg RENAME velmora.svg
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

include(cmake/InstallManifest.cmake)
