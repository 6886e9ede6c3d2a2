dorvex_fuzz(NAME editor_binary_stream SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/editor_binary_stream.cpp DEPS dorvex::editor_binary)
