dorvex_fuzz(NAME text_parts SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/text_parts.cpp DEPS dorvex::ooxml_word dorvex::common_text)
