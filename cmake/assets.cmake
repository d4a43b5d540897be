# Copies the assets next to the binaries at build time and installs them with the binary.
# The binaries find them relative to their own location (see src/app/asset_root.h).
set(EPOCH_ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(EPOCH_ASSETS_BUILD ${CMAKE_BINARY_DIR}/assets)
set(EPOCH_FONTS_SYSTEM /usr/share/fonts/truetype/dejavu)

# sound/ holds synthesiser sources: the generator writes the WAVs into the build tree itself.
file(GLOB_RECURSE EPOCH_ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${EPOCH_ASSETS_SOURCE}
  ${EPOCH_ASSETS_SOURCE}/*)
list(FILTER EPOCH_ASSET_FILES EXCLUDE REGEX "^sound/")
list(REMOVE_ITEM EPOCH_ASSET_FILES epoch-lanes.desktop)

set(EPOCH_ASSET_COPIES)
foreach(file IN LISTS EPOCH_ASSET_FILES)
  add_custom_command(OUTPUT ${EPOCH_ASSETS_BUILD}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${EPOCH_ASSETS_SOURCE}/${file} ${EPOCH_ASSETS_BUILD}/${file}
    DEPENDS ${EPOCH_ASSETS_SOURCE}/${file}
    VERBATIM)
  list(APPEND EPOCH_ASSET_COPIES ${EPOCH_ASSETS_BUILD}/${file})
endforeach()
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT ${EPOCH_ASSETS_BUILD}/fonts/${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${EPOCH_FONTS_SYSTEM}/${font} ${EPOCH_ASSETS_BUILD}/fonts/${font}
    DEPENDS ${EPOCH_FONTS_SYSTEM}/${font}
    VERBATIM)
  list(APPEND EPOCH_ASSET_COPIES ${EPOCH_ASSETS_BUILD}/fonts/${font})
endforeach()

add_custom_target(copy_assets ALL DEPENDS ${EPOCH_ASSET_COPIES})
add_dependencies(epoch-lanes copy_assets)
add_dependencies(engine-sample copy_assets)

# The binary looks for share/epoch-lanes/assets beside its bin folder.
install(DIRECTORY ${EPOCH_ASSETS_BUILD}/ DESTINATION share/epoch-lanes/assets)
install(FILES ${EPOCH_ASSETS_SOURCE}/epoch-lanes.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EPOCH_ASSETS_SOURCE}/art/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME epoch-lanes.svg)
