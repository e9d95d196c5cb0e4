# The game reads its files from beside its executable, so they share one folder and bin holds a link.
set(game_folder lib/fletchwind)
install(TARGETS fletchwind RUNTIME DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/generated ${CMAKE_BINARY_DIR}/fonts
    DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/fletchwind ${CMAKE_BINARY_DIR}/launcher/fletchwind SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

install(FILES cmake/fletchwind.desktop DESTINATION share/applications)
install(FILES assets/sprites/Ui/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME fletchwind.svg)
