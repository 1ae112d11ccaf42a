# The browser build (emcmake cmake -B build-web; see tools/web/build.sh): the
# game's code and the SDL platform layer compiled to WebAssembly, linked with
# the libraries tools/web/setup.sh built into QM_WEB_DEPS, and the data package
# made from a native build's data folder (QM_WEB_DATA: its sounds as Ogg Vorbis).
set(QM_WEB_DEPS "$ENV{HOME}/.cache/quillomere/web-deps-1" CACHE PATH "Libraries built for the browser")
set(QM_WEB_DATA "" CACHE PATH "The data folder to package (sounds already in Ogg Vorbis)")
set(QM_WEB_FONT /usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf CACHE FILEPATH
    "The path the game looks for its default font at")
set(QM_WEB_FONT_FILE ${QM_WEB_FONT} CACHE FILEPATH
    "The font file packaged there (tools/web/build.sh gives a subset of it)")
if(NOT QM_WEB_DATA)
  message(FATAL_ERROR "QM_WEB_DATA must name the data folder to package")
endif()

add_compile_options(-Wall -Wextra)
if(QM_WERROR)
  add_compile_options(-Werror)
endif()
include_directories(${CMAKE_SOURCE_DIR} ${QM_WEB_DEPS}/include ${QM_WEB_DEPS}/include/SDL2)

file(GLOB QM_PLAT_COMMON CONFIGURE_DEPENDS platform/*.cpp)
file(GLOB QM_PLAT_SDL CONFIGURE_DEPENDS platform/sdl/*.cpp platform/web/*.cpp)
# The desktop's window, and its want of touch controls, are the page's here (platform/web/).
list(FILTER QM_PLAT_SDL EXCLUDE REGEX ".*/platform/sdl/(window|desktop_window|touch)\\.cpp$")
# MP3 is never in the browser's data: no decoder for it (platform/web/no_mp3.cpp).
list(FILTER QM_PLAT_SDL EXCLUDE REGEX ".*/platform/sdl/mp3_pcm\\.cpp$")
file(GLOB QM_GAME CONFIGURE_DEPENDS
  app/*.cpp world/*.cpp player/*.cpp hazards/*.cpp story/*.cpp screens/*.cpp)
list(FILTER QM_GAME EXCLUDE REGEX ".*/app/main\\.cpp$")
# The browser's Escape (no quit question) and options rows take the desktop's place.
list(FILTER QM_GAME EXCLUDE REGEX ".*/screens/(quit_ask|options_rows)\\.cpp$")
file(GLOB QM_GAME_WEB CONFIGURE_DEPENDS app/web/*.cpp)
list(FILTER QM_GAME_WEB EXCLUDE REGEX ".*/app/web/main\\.cpp$")
add_library(qm_game STATIC ${QM_GAME} ${QM_GAME_WEB})
add_library(qm_plat_web STATIC ${QM_PLAT_COMMON} ${QM_PLAT_SDL})

# Full paths: a -lSDL2 would make emcc fetch its own SDL port from the internet.
set(QM_WEB_LIBS)
foreach(lib SDL2_ttf freetype SDL2_mixer SDL2 png16 z)
  list(APPEND QM_WEB_LIBS ${QM_WEB_DEPS}/lib/lib${lib}.a)
endforeach()

set(QM_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page and its files go")
add_executable(quillomere app/web/main.cpp)
set_target_properties(quillomere PROPERTIES OUTPUT_NAME quillomere SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${QM_WEB_OUT})
target_link_libraries(quillomere PRIVATE qm_game qm_plat_web ${QM_WEB_LIBS})
set(QM_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/library.js"
  # The data package: a separate .data file the page fetches beside the .js.
  # (SHELL: keeps CMake from merging the repeated option.)
  "SHELL:--preload-file ${QM_WEB_DATA}@/data"
  "SHELL:--preload-file ${QM_WEB_FONT_FILE}@${QM_WEB_FONT}")
target_link_options(quillomere PRIVATE ${QM_WEB_LINK})
set_property(TARGET quillomere APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/library.js)

# The hand-written page beside the build's output, copied on every build (an
# edit to it alone relinks nothing), with the downloads' sizes written into it.
add_custom_target(quillomere_page ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/platform/web/page -DOUT=${QM_WEB_OUT}
          -P ${CMAKE_SOURCE_DIR}/tools/web/page.cmake
  DEPENDS quillomere)
