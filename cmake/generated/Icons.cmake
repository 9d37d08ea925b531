# generated/game-icons.txt: those icons of the package that the sprite tables use.

file(GLOB sprite_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.txt)
set(icon_script ${CMAKE_SOURCE_DIR}/scripts/extract-icons.sh)
set(used_icons ${TALVANE_GENERATED_DIR}/game-icons.txt)

add_custom_command(
  OUTPUT ${used_icons}
  COMMAND ${icon_script} ${used_icons} ${sprite_tables}
  DEPENDS ${sprite_tables} ${icon_script} ${CMAKE_SOURCE_DIR}/scripts/fetch-icons.sh
  COMMENT "Extracting the icons"
  VERBATIM)
add_custom_target(icons DEPENDS ${used_icons})
add_dependencies(assets icons)
