// The main window's resource 182: its menu, toolbar and accelerators, and the
// numbers of the commands that they carry. The framework's standard commands have
// the numbers of platform/ui/ui_constants.h (resources sit below the platform, so
// the main window checks that both agree).
#pragma once

namespace res {

inline constexpr unsigned kMainFrameResource = 182;

namespace cmd {
// The framework's standard commands.
inline constexpr unsigned FileNew = 57600;
inline constexpr unsigned FileOpen = 57601;
inline constexpr unsigned FileSave = 57603;
inline constexpr unsigned FileSaveAs = 57604;
inline constexpr unsigned FilePrint = 57607;
inline constexpr unsigned EditCopy = 57634;
inline constexpr unsigned EditCut = 57635;
inline constexpr unsigned EditPaste = 57637;
inline constexpr unsigned EditUndo = 57643;
inline constexpr unsigned AppAbout = 57664;
inline constexpr unsigned AppExit = 57665;
inline constexpr unsigned NextPane = 57680;
inline constexpr unsigned PrevPane = 57681;
// The program's own.
inline constexpr unsigned AddNode = 32771;
inline constexpr unsigned DeleteNode = 32772;
inline constexpr unsigned AddCommand = 32773;
inline constexpr unsigned DeleteCommand = 32774;
inline constexpr unsigned SerialConnection = 32775;
inline constexpr unsigned Upload = 32776;
inline constexpr unsigned Download = 32777;
inline constexpr unsigned ConflictDetection = 32779;
inline constexpr unsigned ExportExcel = 32780;
inline constexpr unsigned TreeAddCommand = 32783;  // Add Command of the tree's context menu
inline constexpr unsigned HelpContents = 32786;
inline constexpr unsigned Debug = 32787;
inline constexpr unsigned EthernetConnection = 32789;
}  // namespace cmd

}  // namespace res
