#pragma once
// The pixel size of one character of a font, for spreadsheet column widths
// (counted in characters of the workbook's default font).
#include <string>
#include <utility>

class CApplicationFonts;
class CFontManager;

// Width: the widest advance of the digits 0 to 9, as column widths are
// defined; height: the ink height of "xxxxx". Pixels at dpi. Every failure
// (no collection, no face for the family nor for "Arial", nothing laid out)
// gives 7 x 8.
std::pair<float, float> GetMaxDigitSizePixels(const std::wstring& familyName, double size, double dpi,
                                              int style, CApplicationFonts* fonts);
// The measuring step on a manager of the caller.
std::pair<float, float> MeasureDigitBox(const std::wstring& familyName, double size, double dpi, int style,
                                        CFontManager* manager);
