# `cmake --install build [--prefix DIR]`: the game with its data in lib/tarnwick, where it looks for them beside
# itself, a link to it in bin, a desktop entry and the icon.
include(GNUInstallDirs)
set(tarnwick_home ${CMAKE_INSTALL_LIBDIR}/tarnwick)
install(TARGETS tarnwick RUNTIME DESTINATION ${tarnwick_home})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${tarnwick_home}/resources)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${tarnwick_home}/baked PATTERN .bake-stamps EXCLUDE)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${tarnwick_home}/tarnwick \"\${bin}/tarnwick\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/tarnwick\")")
install(FILES ${PROJECT_SOURCE_DIR}/app/tarnwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/baked/textures/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME tarnwick.png)
