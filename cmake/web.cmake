# The browser build: epoch-lanes.js and epoch-lanes.wasm, the asset package epoch-lanes.data
# (EPOCH_WEB_ASSETS, the finished assets folder scripts/web stages, mounted at /assets) and the
# page around them. scripts/web configures it with emcmake against libraries it built from
# Debian's source packages.
set(EPOCH_WEB_ASSETS "" CACHE PATH "The assets folder to package for the browser")
if(NOT IS_DIRECTORY "${EPOCH_WEB_ASSETS}")
  message(FATAL_ERROR "EPOCH_WEB_ASSETS must name the staged assets folder (scripts/web does)")
endif()

set_target_properties(epoch-lanes PROPERTIES SUFFIX ".js")
# SDL's audio back end needs these two runtime helpers; a literal "$" does not survive CMake's
# quoting, a response file keeps it.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.txt
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']")
target_link_options(epoch-lanes PRIVATE
  "@${CMAKE_BINARY_DIR}/web-library-funcs.txt"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sDISABLE_EXCEPTION_CATCHING=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','ccall','addRunDependency','removeRunDependency']"
  # The page's calls into the game (app/page_bridge.cpp); naming them pulls them out of the
  # static library.
  "-sEXPORTED_FUNCTIONS=['_main','_epoch_page_hidden','_epoch_post_script','_epoch_script_state','_epoch_script_error','_epoch_find_widget']"
  --preload-file "${EPOCH_WEB_ASSETS}@/assets")
set_property(TARGET epoch-lanes APPEND PROPERTY LINK_DEPENDS ${EPOCH_WEB_ASSETS})

foreach(page index.html page.js)
  configure_file(${PROJECT_SOURCE_DIR}/src/app/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
