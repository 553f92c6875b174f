#pragma once
// The text screen: cursor, colours, text mode. Screen coordinates are
// 1-based, 80 columns assumed; no-ops where output is not a terminal, but the
// cursor column is kept.

void gotoXY(int x, int y);
int whereX();
int whereY();
void clearScreen();
void clearToEndOfLine();
void setTextColor(int color);  ///< 16-colour palette number; 7 light grey, 14 yellow
int textColor();
void highVideo();              ///< set the bright bit of the current colour
void lowVideo();               ///< clear the bright bit of the current colour
void textMode80();             ///< 80-column colour text mode: leaves any picture (picture_hooks.h), clears
