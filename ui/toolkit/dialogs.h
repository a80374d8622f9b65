// The dialogs that handlers show and wait on: the file dialog, the folder browser
// and the message box. Tests put scripted answers in place of the real windows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

enum class FileDialogType { Open = 0, Save = 1 };

struct FileDialogRequest {
    // The name is optional: most dialogs propose the one last chosen.
    FileDialogRequest(std::string initialFolder, FileDialogType type, std::string filter,
                      std::string initialName = {})
        : InitialFolder(std::move(initialFolder)),
          Type(type),
          Filter(std::move(filter)),
          InitialName(std::move(initialName)) {}

    std::string InitialFolder;
    FileDialogType Type;
    // Pairs of description and pattern, each followed by "|": "(*.txt)|*.txt|".
    std::string Filter;
    // The file name the dialog proposes; "" for the name last chosen.
    std::string InitialName;
};

// Text files: the server's list files.
inline constexpr std::string_view kTextFileFilter = "(*.txt)|*.txt|";

// Spawn files to open and save: text files first, and any file, as a server's list
// may have another name.
inline constexpr std::string_view kSpawnFileFilter = "刷怪配置|*.txt|所有文件|*|";

enum class MessageStyle {
    YesNoQuestion,              // Yes and No buttons with a question icon
    OkWarning,                  // the OK button alone with a warning icon
    SaveDiscardCancelQuestion,  // 保存, 不保存 and 取消 (save, discard, cancel) with a warning icon
    // 覆盖, 重新载入 and 取消 (overwrite, reload, cancel) with a warning icon
    OverwriteReloadCancelQuestion,
};

// The button the user pressed, or Closed when the box went away without one.
enum class MessageAnswer { Yes, No, Ok, Closed, Save, Discard, Cancel, Overwrite, Reload };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The full path of the file the user confirmed, or nothing when cancelled.
    virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;

    // The chosen folder's path, or "" when cancelled; a trailing separator may be missing.
    virtual std::string BrowseForFolder(std::string_view prompt) = 0;

    virtual MessageAnswer ShowMessage(std::string_view text, MessageStyle style,
                                      std::string_view title) = 0;

    // A pop-up menu at the screen position: the index of the item chosen, or
    // nothing when the menu was closed without a choice.
    virtual std::optional<std::size_t> ChooseFromMenu(const std::vector<std::string>& items,
                                                      int screenX, int screenY) = 0;
};

}  // namespace kestrune
