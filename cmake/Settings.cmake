# Values supplied with the build. A release that wants its own passes them with -D.
set(FLETCHWIND_SAVE_KEY "fletchwind-local-save-key-000001" CACHE STRING "The save file's cipher key, 32 characters")
set(FLETCHWIND_AD_APP_KEY "00000000" CACHE STRING "The ad network's application key, 8 hexadecimal digits")
set(FLETCHWIND_PACKAGE_ID "org.example.fletchwind" CACHE STRING "The game's id in the store")

string(LENGTH "${FLETCHWIND_SAVE_KEY}" save_key_length)
if(NOT save_key_length EQUAL 32)
    message(FATAL_ERROR "FLETCHWIND_SAVE_KEY must be 32 characters long, not ${save_key_length}")
endif()
string(REPEAT "[0-9a-fA-F]" 8 eight_digits)
if(NOT FLETCHWIND_AD_APP_KEY MATCHES "^${eight_digits}$")
    message(FATAL_ERROR "FLETCHWIND_AD_APP_KEY must be 8 hexadecimal digits")
endif()

# The fonts are installed packages; the game finds them through links beside its executable.
set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(FLETCHWIND_MAIN_FONT Dosis-ExtraBold.otf PATHS ${font_folders} PATH_SUFFIXES opentype/dosis REQUIRED)
find_file(FLETCHWIND_FALLBACK_FONT wqy-microhei.ttc PATHS ${font_folders} PATH_SUFFIXES truetype/wqy REQUIRED)
find_file(FLETCHWIND_SYMBOLS_FONT Symbola_hint.ttf PATHS ${font_folders} PATH_SUFFIXES truetype/ancient-scripts
          REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
file(CREATE_LINK ${FLETCHWIND_MAIN_FONT} ${CMAKE_BINARY_DIR}/fonts/main SYMBOLIC)
file(CREATE_LINK ${FLETCHWIND_FALLBACK_FONT} ${CMAKE_BINARY_DIR}/fonts/fallback SYMBOLIC)
file(CREATE_LINK ${FLETCHWIND_SYMBOLS_FONT} ${CMAKE_BINARY_DIR}/fonts/symbols SYMBOLIC)
