dorvex_fuzz(NAME word_small_parts SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/word_small_parts.cpp DEPS dorvex::ooxml_word dorvex::ooxml_package dorvex::common_text)
