dorvex_fuzz(NAME zip_reader SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/zip_reader.cpp DEPS dorvex::common_zip)
