# The browser build (emscripten): the libraries below the engine, and the site the game is
# served from (build/web/site: the page, storypick.js, .wasm and .data, the web app's manifest
# and icons, and the service worker that keeps them for playing offline).

# The libraries scripts/setup --web builds from Debian's sources. Each archive is linked by its
# full path: emscripten reads -lSDL2_mixer as a request for its own port, which downloads.
set(STORYPICK_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps CACHE PATH "The browser's libraries (scripts/setup --web)")
if(NOT EXISTS ${STORYPICK_WEB_DEPS}/stamp)
  message(FATAL_ERROR "no browser libraries in ${STORYPICK_WEB_DEPS}: run scripts/setup --web")
endif()
target_include_directories(storypick_platform SYSTEM INTERFACE
  ${STORYPICK_WEB_DEPS}/include ${STORYPICK_WEB_DEPS}/include/SDL2)
foreach(library SDL2_mixer SDL2_image SDL2_ttf freetype SDL2 sqlite3)
  target_link_libraries(storypick_platform INTERFACE ${STORYPICK_WEB_DEPS}/lib/lib${library}.a)
endforeach()

# The game throws and catches where outside input enters; the browser's exceptions need both.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has coroutines only under std::experimental, which clang 14 says it will drop; the
# routines take the names from engine/time/Coroutine.h, which picks whichever the library has.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The font the desktop takes from the system travels with the assets.
set(STORYPICK_WEB_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)

# emscripten runs on Python, so it is there; the service worker is written with it.
find_program(STORYPICK_PYTHON python3 REQUIRED)

function(storypick_site target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${STORYPICK_WEB_FONT}@/assets/Fonts/Comfortaa-Bold.ttf")
  # SDL's audio start-up calls these from JavaScript; without them the page aborts at start.
  # Given as a plain string: CMake escapes the $ of a link option for make, and the link step
  # (no make) would pass $$ on.
  set_property(TARGET ${target} APPEND_STRING PROPERTY
    LINK_FLAGS " '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall'")
  # The data folder (saved preferences) is kept in the browser's IndexedDB.
  target_link_options(${target} PRIVATE -lidbfs.js)
  # The page is ours: emscripten's own HTML output goes through a minifier that fails here.
  # Copied on every build (when changed), as a page edit needs no relink.
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
  add_custom_target(${target}_page ALL COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${site})
  # The service worker lists every file at the top of the site with its hash, so it is written
  # after the link and the page copy, on every build (the file changes only when the site did).
  add_custom_target(${target}_worker ALL
    COMMAND ${STORYPICK_PYTHON} ${CMAKE_SOURCE_DIR}/web/write_service_worker.py
      ${CMAKE_SOURCE_DIR}/web/service-worker.js.in ${site}
    VERBATIM)
  add_dependencies(${target}_worker ${target} ${target}_page)
  # The assets are packed at link time, so a changed asset relinks.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files} ${STORYPICK_WEB_FONT})
endfunction()
