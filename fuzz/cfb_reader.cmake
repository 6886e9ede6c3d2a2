dorvex_fuzz(NAME cfb_reader SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/cfb_reader.cpp DEPS dorvex::common_compound)
