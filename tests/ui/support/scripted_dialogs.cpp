/*
 * Each call records its question in the matching public vector, then pops the front of the
 * matching answer queue, or returns the empty-queue default.
 */
#include "tests/ui/support/scripted_dialogs.h"

namespace kestrune::testing {

namespace {

// The front is moved out before pop_front, so the returned answer outlives its removal. An empty
// queue gives whenEmpty and is left untouched.
template <class Answer>
Answer TakeFront(std::deque<Answer>& answers, Answer whenEmpty) {
    if (answers.empty()) {
        return whenEmpty;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::size_t ScriptedDialogs::QuestionCount() const {
    // Adds up all four record vectors, so a test can assert that no unexpected question was asked.
    return FileRequests.size() + FolderPrompts.size() + Messages.size() + Menus.size();
}

std::optional<std::string> ScriptedDialogs::ShowFileDialog(const FileDialogRequest& request) {
    FileRequests.push_back(request);
    return TakeFront(FileAnswers, std::optional<std::string>());
}

std::string ScriptedDialogs::BrowseForFolder(std::string_view prompt) {
    FolderPrompts.emplace_back(prompt);
    return TakeFront(FolderAnswers, std::string());
}

MessageAnswer ScriptedDialogs::ShowMessage(std::string_view text, MessageStyle style,
                                           std::string_view title) {
    Messages.push_back({std::string(text), style, std::string(title)});
    return TakeFront(MessageAnswers, MessageAnswer::Closed);
}

std::optional<std::size_t> ScriptedDialogs::ChooseFromMenu(const std::vector<std::string>& items,
                                                           int /*screenX*/, int /*screenY*/) {
    Menus.push_back(items);
    return TakeFront(MenuAnswers, std::optional<std::size_t>());
}

}  // namespace kestrune::testing
