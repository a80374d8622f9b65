// Dialogs that tests answer: every question is recorded, and the answers come from
// queues that the test fills beforehand. No window is ever shown. A question asked
// with an empty queue is answered as cancelled (file dialog, folder browser) or as
// closed without an answer (message box, menu).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/dialogs.h"

namespace kestrune::testing {

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        std::string Text;
        MessageStyle Style;
        std::string Title;
    };

    // Answers, taken from the front.
    std::deque<std::optional<std::string>> FileAnswers;  // nothing = cancelled
    std::deque<std::string> FolderAnswers;               // "" = cancelled
    std::deque<MessageAnswer> MessageAnswers;
    std::deque<std::optional<std::size_t>> MenuAnswers;  // nothing = closed

    // Questions, in the order they were asked.
    std::vector<FileDialogRequest> FileRequests;
    std::vector<std::string> FolderPrompts;
    std::vector<Message> Messages;
    std::vector<std::vector<std::string>> Menus;

    // How many questions of any kind were asked.
    std::size_t QuestionCount() const;

    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    std::string BrowseForFolder(std::string_view prompt) override;
    MessageAnswer ShowMessage(std::string_view text, MessageStyle style,
                              std::string_view title) override;
    std::optional<std::size_t> ChooseFromMenu(const std::vector<std::string>& items, int screenX,
                                              int screenY) override;
};

}  // namespace kestrune::testing
