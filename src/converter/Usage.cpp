#include "converter/Usage.h"

namespace NSConverter {

static const char kUsage[] =
    "\n"
    "\n"
    "-------------------------------------------------------------------------------\n"
    "\t\tOOX/binary file converter. Version: 2.0.2.392\n"
    "-------------------------------------------------------------------------------\n"
    "\n"
    "USAGE: dorvex \"path_to_params_xml\"\n"
    "or\n"
    "USAGE: dorvex \"path_to_file_1\" \"path_to_file_2\" [\"path_to_font_selection\"]\n"
    "WHERE:\n"
    "\t\"path_to_file_1\" is a path to file to be converted\n"
    "\t\"path_to_file_2\" is a path to the corresponding output file\n"
    "\t\"path_to_font_selection\" is a path to 'font_selection.bin' location\n"
    "\n"
    "NOTE: conversion direction will be calculated from file extensions\n"
    "\n";

const char* UsageText()
{
    return kUsage;
}

} // namespace NSConverter
