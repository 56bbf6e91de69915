#pragma once
// The windows ask for Courier New, Arial, Verdana and Tahoma by name; these
// map them to the metric-compatible faces installed with the program.
void installFontSubstitutes();
