/*
 * Defines command numbers as int constants, the form in which CommandTarget receives them in
 * OnCommand and CCmdUI carries them. The numbers all differ, so they can serve as case labels of a
 * single switch. They are not grouped by value, so a test for one of the groups below should name
 * its members instead of comparing against a range. Many lie above 32767 and do not fit a signed
 * 16-bit integer: 32785 held in one would come back as -32751.
 */
#pragma once

// The program's command numbers, shared by the menus, the tool bars, the accelerators and every
// command target. The numbers are the program's own and must not change: tool-bar toggles reuse
// the bars' window ids.
namespace CommandId {

// File
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintPreview = 57609;
// First and last both belong to the range, which gives four recent files; 57618 is the third, at
// offset 2 from the first.
constexpr int RecentFileFirst = 57616;
constexpr int RecentFileLast = 57619;
constexpr int AppExit = 57665;
constexpr int SaveAsImage = 152;
constexpr int SaveAsTemplate = 153;
constexpr int ExportAsPdf = 32846;
constexpr int ExploreSamples = 285;

// Edit
constexpr int EditUndo = 57643;
constexpr int EditRedo = 57644;
constexpr int EditCut = 57635;
constexpr int EditCopy = 57634;
constexpr int EditPaste = 57637;
constexpr int EditDelete = 57632;
constexpr int AddRemoveBackSide = 318;
constexpr int ClearSelection = 156;
constexpr int DuplicateSelection = 157;
constexpr int SelectAll = 159;
constexpr int SelectBackgroundImage = 160;
constexpr int RemoveBackground = 260;
constexpr int EditMyProfile = 32849;
constexpr int Properties = 137;

// View
constexpr int ZoomIn = 250;
constexpr int ZoomOut = 251;
// The numbers do not rise with the zoom: 225 is 50 percent, 226 is 200 and 228 is 25, so the
// factor cannot be computed from the number.
constexpr int Zoom25 = 228;
constexpr int Zoom50 = 225;
constexpr int Zoom75 = 229;
constexpr int Zoom100 = 230;
constexpr int Zoom150 = 231;
constexpr int Zoom200 = 226;
constexpr int Zoom300 = 232;
constexpr int ViewGrid = 147;
constexpr int ViewStandardBar = 59392;
constexpr int ViewShapesBar = 253;
constexpr int ViewFormattingBar = 254;
constexpr int ViewActionsBar = 257;
constexpr int ViewStatusBar = 59393;
// The same toggles under the bars' own window ids (the tool-bar context menu).
constexpr int ToggleStandardBar = 128;
constexpr int ToggleShapesBar = 130;
// One above ViewFormattingBar (254) and easily mistaken for it; both stand for the same bar, so a
// handler needs both.
constexpr int ToggleFormattingBar = 255;
constexpr int ToggleActionsBar = 248;

// Insert (drawing tools)
constexpr int ToolPointer = 32785;
constexpr int InsertRectangle = 32771;
constexpr int InsertRoundRectangle = 32776;
constexpr int InsertCircle = 32772;
constexpr int InsertDiamond = 32774;
constexpr int InsertTriangle = 32777;
constexpr int InsertText = 32786;
constexpr int InsertLine = 32789;
constexpr int InsertFreeformLine = 32783;
constexpr int InsertClosedCurve = 32796;
constexpr int InsertPicture = 32787;
// Lies outside 32771 to 32838, the span of the other insert commands, which in turn takes in
// ToolPointer.
constexpr int InsertBackground = 294;
constexpr int InsertLeftCallout = 32830;
constexpr int InsertRightCallout = 32831;
constexpr int InsertRightArrow = 32832;
constexpr int InsertSkewedRectangle = 32833;
constexpr int InsertLeftArrow = 32834;
constexpr int InsertExplosion = 32835;
constexpr int InsertStar = 32836;
constexpr int InsertMoon = 32837;
constexpr int InsertSun = 32838;

// Tools
constexpr int CheckSpelling = 32851;
constexpr int RotateClockwise = 288;
constexpr int RotateAntiClockwise = 289;
constexpr int AlignLeft = 198;
constexpr int AlignRight = 199;
constexpr int AlignCenter = 200;
constexpr int AlignTop = 201;
constexpr int AlignBottom = 202;
constexpr int AlignMiddle = 203;
constexpr int CenterHorizontally = 32839;
constexpr int CenterVertically = 32840;
constexpr int CenterBoth = 32841;
constexpr int SameWidth = 205;
constexpr int SameHeight = 206;
constexpr int SameWidthAndHeight = 207;
constexpr int MoveToFront = 143;
constexpr int MoveToBack = 144;
constexpr int MoveOneStepFront = 145;
constexpr int MoveOneStepBack = 146;
constexpr int Lock = 240;
constexpr int Unlock = 241;
constexpr int LockAll = 242;
constexpr int UnlockAll = 243;
constexpr int TextBold = 245;
constexpr int TextItalic = 246;
// The next number, 248, is ToggleActionsBar, so a range over the three text styles has to end
// here.
constexpr int TextUnderline = 247;
constexpr int ToolsOptions = 219;

// Window
constexpr int WindowCascade = 57650;
constexpr int WindowTile = 57651;
constexpr int WindowArrangeIcons = 57649;

// Help
constexpr int HelpContents = 221;
constexpr int CompanyWebSite = 223;
constexpr int AppAbout = 57664;

} // namespace CommandId
