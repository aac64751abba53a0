# The programs look for their data at ../share/quorvel, so these folders are fixed and any prefix works.
install(TARGETS quorvel DESTINATION bin)

# In the build tree the authored assets and the fonts are links; an installation gets the files themselves.
install(DIRECTORY ${QUORVEL_SHARE_DIR}/ DESTINATION share/quorvel
        REGEX "/assets/authored$" EXCLUDE REGEX "/share/quorvel/fonts$" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/quorvel/assets/authored)

file(REAL_PATH ${QUORVEL_MAIN_FONT} main_font)
file(REAL_PATH ${QUORVEL_FALLBACK_FONT} fallback_font)
install(FILES ${main_font} DESTINATION share/quorvel/fonts RENAME main.otf)
install(FILES ${fallback_font} DESTINATION share/quorvel/fonts RENAME fallback.ttf)

# The desktop entry names the program by its full path, as the prefix's bin folder need not be on the PATH. It is
# written when installing, since only then is the prefix known.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
  cmake_path(APPEND prefix bin quorvel OUTPUT_VARIABLE program)
  configure_file(\"${PROJECT_SOURCE_DIR}/src/app/quorvel.desktop.in\" \"${PROJECT_BINARY_DIR}/quorvel.desktop\" @ONLY)
  file(INSTALL \"${PROJECT_BINARY_DIR}/quorvel.desktop\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")
install(FILES ${QUORVEL_SHARE_DIR}/${QUORVEL_ICON} DESTINATION share/icons/hicolor/256x256/apps RENAME quorvel.png)
