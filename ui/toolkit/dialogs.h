// The dialogs that handlers show and wait on: the file dialog, the folder browser
// and the message box. Tests put scripted answers in place of the real windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

enum class FileDialogType { Open = 0, Save = 1 };

struct FileDialogRequest {
    std::string initialFolder;
    FileDialogType type = FileDialogType::Open;
    // Pairs of description and pattern, each followed by "|": "(*.txt)|*.txt|".
    std::string filter;
};

// The one filter the program uses: text files.
inline constexpr std::string_view kTextFileFilter = "(*.txt)|*.txt|";

// Message box style: Yes and No buttons with a question icon.
inline constexpr int kYesNoQuestion = 36;

// Button numbers that ShowMessage gives for Yes and No (OK is 0, Cancel 1, Abort 2,
// Retry 3, Ignore 4).
inline constexpr int kYesButton = 5;
inline constexpr int kNoButton = 6;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The full path of the file the user confirmed, or nothing when cancelled.
    virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;

    // The chosen folder's path, or "" when cancelled; a trailing separator may be missing.
    virtual std::string BrowseForFolder(std::string_view prompt) = 0;

    // The number of the button pressed. The style is a Windows message-box style value:
    // the buttons in its low four bits, the icon in the next four.
    virtual int ShowMessage(std::string_view text, int style, std::string_view title) = 0;
};

}  // namespace kestrune
