dorvex_fuzz(NAME editor_media_registry SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/editor_media_registry.cpp DEPS dorvex::editor_binary)
