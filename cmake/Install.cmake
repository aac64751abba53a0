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

install(FILES ${PROJECT_SOURCE_DIR}/src/app/quorvel.desktop DESTINATION share/applications)
install(FILES ${QUORVEL_SHARE_DIR}/${QUORVEL_ICON} DESTINATION share/icons/hicolor/128x128/apps RENAME quorvel.png)
