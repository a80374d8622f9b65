// The dialogs as Qt shows them, modal over the active window.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "ui/toolkit/dialogs.h"

namespace kestrune {

// "刷怪配置|*.txt|" becomes "刷怪配置 (*.txt)", and "(*.txt)|*.txt|", which shows its
// pattern already, "(*.txt)"; several pairs are joined with ";;", and ";" between
// patterns becomes a space.
QString QtFileFilter(std::string_view filter);

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    std::string BrowseForFolder(std::string_view prompt) override;
    MessageAnswer ShowMessage(std::string_view text, MessageStyle style,
                              std::string_view title) override;
    std::optional<std::size_t> ChooseFromMenu(const std::vector<std::string>& items, int screenX,
                                              int screenY) override;

private:
    // Like the common dialog, the file dialog proposes the name last chosen.
    QString LastFileName_;
    QString LastFolder_;
};

}  // namespace kestrune
