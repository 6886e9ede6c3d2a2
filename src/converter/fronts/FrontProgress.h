#pragma once
// Progress reporting of the converter fronts. The driver passes none.
struct CConverterProgress;
