dorvex_fuzz(NAME encryption_info SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/encryption_info.cpp DEPS dorvex::common_crypt)
