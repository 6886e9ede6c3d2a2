dorvex_fuzz(NAME theme SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/theme.cpp DEPS dorvex::ooxml_drawing dorvex::common_text)
