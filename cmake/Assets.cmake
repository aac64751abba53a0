# The programs find their data at ../share/quorvel, in the build tree as after installing. See docs/assets.md.
set(QUORVEL_SHARE_DIR ${PROJECT_BINARY_DIR}/share/quorvel)

# The picture of the window and the desktop entry, below that folder.
set(QUORVEL_ICON assets/animals/Img/AppIcon.png)

file(MAKE_DIRECTORY ${QUORVEL_SHARE_DIR}/assets ${QUORVEL_SHARE_DIR}/fonts ${QUORVEL_SHARE_DIR}/downloads)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${QUORVEL_SHARE_DIR}/assets/authored SYMBOLIC)
file(CREATE_LINK ${QUORVEL_MAIN_FONT} ${QUORVEL_SHARE_DIR}/fonts/main.otf SYMBOLIC)
file(CREATE_LINK ${QUORVEL_FALLBACK_FONT} ${QUORVEL_SHARE_DIR}/fonts/fallback.ttf SYMBOLIC)

add_custom_target(bake ALL)

# Makes the calling folder a group of art: the program bake-<name>, built from the folder's sources, and the target
# bake_<name>, which runs it whenever the program or one of its INPUTS has changed.
#
# The program is called as `bake-<name> <share folder> <project folder>`.
function(quorvel_art_group name)
  cmake_parse_arguments(PARSE_ARGV 1 GROUP "" "" "LIBRARIES;INPUTS;SOURCES")
  if(NOT GROUP_SOURCES)
    quorvel_sources(GROUP_SOURCES .)
  endif()
  add_executable(bake-${name} ${GROUP_SOURCES})
  target_link_libraries(bake-${name} PRIVATE art_kit ${GROUP_LIBRARIES})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.baked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVEL_SHARE_DIR}/assets/${name}
    COMMAND bake-${name} ${QUORVEL_SHARE_DIR} ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake-${name} ${GROUP_INPUTS}
    COMMENT "Baking ${name}")
  add_custom_target(bake_${name} DEPENDS ${stamp})
  add_dependencies(bake bake_${name})
endfunction()
