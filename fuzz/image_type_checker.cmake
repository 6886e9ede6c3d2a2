if(TARGET dorvex_graphics)
  dorvex_fuzz(NAME image_type_checker SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/image_type_checker.cpp
              DEPS dorvex::graphics)
endif()
