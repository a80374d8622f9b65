// The window's Chinese words for what core reports: why a map is not shown, why a
// file cannot be read, why a save failed, a spawn's caption and the shown map's total.
#include <QTest>
#include <string>
#include <system_error>

#include "core/files/paths.h"
#include "ui/map_refusal_text.h"
#include "ui/read_refusal_text.h"
#include "ui/save_failure_text.h"
#include "ui/spawn_caption.h"
#include "ui/window_status.h"

using namespace kestrune;

namespace {

// Builds a MapLoadResult that carries only a refusal, a fixed path and a claimed size. The size
// defaults to 0 × 0 and shows up only in TooLarge texts, where both numbers are printed.
MapLoadResult Refused(MapRefusal refusal, std::int32_t claimedWidth = 0,
                      std::int32_t claimedHeight = 0) {
    MapLoadResult result;
    result.Refusal = refusal;
    result.Path = "/server/Map/地图.MAP";
    result.ClaimedWidth = claimedWidth;
    result.ClaimedHeight = claimedHeight;
    return result;
}

// Builds a failed WriteOutcome for one step, with the path's text turned into a path and the errc
// turned into an error code. Its last member is left empty here.
WriteOutcome SaveFailed(WriteFailure step, std::string_view path, std::errc error) {
    return {false, step, PathFromText(path), std::make_error_code(error), {}};
}

// The defaults give a regular file with no limit and no system error. A case that passes no error
// therefore expects text with no system reason, as the bare 无法读取 case shows.
ReadFailure ReadRefused(ReadRefusal refusal, FileKind kind = FileKind::Regular,
                        std::uint64_t limit = 0, std::error_code error = {}) {
    return {refusal, kind, limit, error};
}

// Takes the expected reason from the standard library's own message for the errc. The expected
// texts then follow whatever wording the system reports, instead of a fixed string.
std::string Message(std::errc error) {
    return std::make_error_code(error).message();
}

}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Each refusal has one fixed text, and None gives an empty string. TooLarge prints the claimed
    // width × height against the 16384 × 16384 limit. 16385 × 1 is over on width alone and 1 ×
    // 65535 on height alone, so either dimension by itself is enough to refuse.
    void mapRefusalTextNamesTheFileOrTheSize() {
        const struct {
            MapLoadResult Result;
            std::string Text;
        } cases[] = {
            {Refused(MapRefusal::None), ""},
            {Refused(MapRefusal::FileNotFound), "找不到地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::Unreadable), "无法读取地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::NotAMap), "不是地图文件：/server/Map/地图.MAP"},
            {Refused(MapRefusal::TooLarge, 16385, 1), "地图太大（16385 × 1）：最大 16384 × 16384"},
            {Refused(MapRefusal::TooLarge, 1, 65535), "地图太大（1 × 65535）：最大 16384 × 16384"},
            {Refused(MapRefusal::OutOfMemory), "内存不足，无法显示地图"},
        };
        for (const auto& c : cases) {
            QCOMPARE(MapRefusalText(c.Result), c.Text);
        }
    }

    // Only Unreadable appends the system's reason, after a full-width colon, and only when an
    // error code is set. NotFound and a folder get fixed words even though they carry an error.
    // The limit kLargestTextFile is shown as 256 MiB, while a limit of 1000 is shown in bytes.
    void readRefusalTextNamesTheKindTheLimitOrTheSystemsReason() {
        // Kept as named codes so the cases below can pass them as the failure's system error.
        const auto denied = std::make_error_code(std::errc::permission_denied);
        const auto isFolder = std::make_error_code(std::errc::is_a_directory);
        const struct {
            ReadFailure Failure;
            std::string Text;
        } cases[] = {
            {ReadRefused(ReadRefusal::None), ""},
            {ReadRefused(ReadRefusal::NotFound, FileKind::Regular, 0,
                         std::make_error_code(std::errc::no_such_file_or_directory)),
             "文件不存在"},
            {ReadRefused(ReadRefusal::NotRegular, FileKind::Folder, 0, isFolder), "是文件夹"},
            {ReadRefused(ReadRefusal::NotRegular, FileKind::Fifo), "不是普通文件（FIFO）"},
            {ReadRefused(ReadRefusal::NotRegular, FileKind::Device), "不是普通文件（设备）"},
            {ReadRefused(ReadRefusal::NotRegular, FileKind::Socket), "不是普通文件（套接字）"},
            {ReadRefused(ReadRefusal::NotRegular, FileKind::Other), "不是普通文件"},
            {ReadRefused(ReadRefusal::TooLarge, FileKind::Regular, kLargestTextFile),
             "文件太大（超过 256 MiB）"},
            {ReadRefused(ReadRefusal::TooLarge, FileKind::Regular, 1000),
             "文件太大（超过 1000 字节）"},
            {ReadRefused(ReadRefusal::Unreadable, FileKind::Regular, 0, denied),
             "无法读取：" + Message(std::errc::permission_denied)},
            {ReadRefused(ReadRefusal::Unreadable), "无法读取"},
        };
        for (const auto& c : cases) {
            QCOMPARE(ReadRefusalText(c.Failure), c.Text);
        }
    }

    // Each failing step has its own sentence with the path in quotes and, for most steps, the
    // system's message after a full-width colon. ReadOnly and NotRegular name no reason; ReadOnly
    // has none even though an error is set. A default WriteOutcome gives an empty reason.
    void saveFailureReasonNamesTheStepThePathAndTheSystemsReason() {
        const std::string file = "/server/Envir/刷怪.txt";
        const std::string folder = "/server/Envir";
        // KeptCopy is assigned after construction. The last case then expects the ordinary Sync
        // text followed by a full-width semicolon and the quoted path where the complete new
        // content was kept.
        WriteOutcome keptCopy = SaveFailed(WriteFailure::Sync, file, std::errc::no_space_on_device);
        keptCopy.KeptCopy = PathFromText("/server/Envir/刷怪.txt.kestrune-bak");
        const struct {
            WriteOutcome Outcome;
            std::string Reason;
        } cases[] = {
            {WriteOutcome{}, ""},
            {{false, WriteFailure::NoFileName, PathFromText("/server/Envir/"), {}, {}},
             "路径中没有文件名 \"/server/Envir/\""},
            {SaveFailed(WriteFailure::FindTarget, file, std::errc::too_many_symbolic_link_levels),
             "无法确定要写入的文件 \"" + file + "\"：" +
                 Message(std::errc::too_many_symbolic_link_levels)},
            {SaveFailed(WriteFailure::ReadOnly, file, std::errc::permission_denied),
             "文件是只读的，没有替换：\"" + file + "\""},
            {{false, WriteFailure::NotRegular, PathFromText(file), {}, {}},
             "不是普通文件（FIFO、设备等），没有替换：\"" + file + "\""},
            {SaveFailed(WriteFailure::OwnerNotKept, file, std::errc::operation_not_permitted),
             "无法让新文件保留原文件的所有者和组 \"" + file + "\"：" +
                 Message(std::errc::operation_not_permitted)},
            {SaveFailed(WriteFailure::CreateCopy, folder, std::errc::permission_denied),
             "无法在文件夹中新建文件 \"" + folder + "\"：" + Message(std::errc::permission_denied)},
            {SaveFailed(WriteFailure::CopyPermissions, file, std::errc::operation_not_permitted),
             "无法给新文件设置原文件的权限 \"" + file + "\"：" +
                 Message(std::errc::operation_not_permitted)},
            {SaveFailed(WriteFailure::Write, file, std::errc::no_space_on_device),
             "无法写入文件 \"" + file + "\"：" + Message(std::errc::no_space_on_device)},
            {SaveFailed(WriteFailure::Sync, file, std::errc::io_error),
             "无法把文件写到磁盘上 \"" + file + "\"：" + Message(std::errc::io_error)},
            {SaveFailed(WriteFailure::OpenHardLinked, file, std::errc::permission_denied),
             "无法打开有多个硬链接的文件 \"" + file + "\"：" +
                 Message(std::errc::permission_denied)},
            {SaveFailed(WriteFailure::Replace, file, std::errc::permission_denied),
             "无法替换文件 \"" + file + "\"：" + Message(std::errc::permission_denied)},
            {SaveFailed(WriteFailure::SyncFolder, folder, std::errc::io_error),
             "无法把文件夹写到磁盘上 \"" + folder + "\"：" + Message(std::errc::io_error)},
            {keptCopy, "无法把文件写到磁盘上 \"" + file + "\"：" +
                           Message(std::errc::no_space_on_device) +
                           "；新内容完整地保存在 \"/server/Envir/刷怪.txt.kestrune-bak\""},
        };
        for (const auto& c : cases) {
            QCOMPARE(SaveFailureReason(c.Outcome), c.Reason);
        }
    }

    // The count text is used as written, so "2.9" is neither rounded nor parsed. The monster's
    // name and the count are joined by CRLF.
    void spawnCaptionHasTheMonsterAboveTheCountAsWritten() {
        QCOMPARE(SpawnCaption("鸡", "2.9"), std::string("鸡\r\n2.9只"));
    }

    // The first mark is 鸡 with count 2; marks 1 to 3 are 鹿1 to 鹿3 with counts 3 to 5.
    void aStackOfSpawnsHasOneCaptionThatFitsTwoLines() {
        std::vector<SpawnMark> marks(4);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            marks[i].Monster = i == 0 ? "鸡" : "鹿" + std::to_string(i);
            marks[i].CountText = std::to_string(i + 2);
        }
        // The stack holds pointers to the first `size` marks, in order, so the first mark is
        // always the one named.
        const auto stackOf = [&](std::size_t size) {
            std::vector<const SpawnMark*> stack;
            for (std::size_t i = 0; i < size; ++i) {
                stack.push_back(&marks[i]);
            }
            return StackCaption(stack);
        };
        // One spawn keeps the two-line name-over-count caption. Two spawns give one "name count只"
        // line each. Four spawns show the first and then "+3" for the rest, so the caption stays
        // at two lines however tall the stack is.
        QCOMPARE(stackOf(1), std::string("鸡\r\n2只"));
        QCOMPARE(stackOf(2), std::string("鸡 2只\r\n鹿1 3只"));
        QCOMPARE(stackOf(4), std::string("鸡 2只\r\n+3"));
    }

    // The three-argument form puts the flags between the item and the total, two spaces after the
    // item. With empty flags the text matches the two-argument form exactly.
    void totalNamesTheMapItemItsFlagsAndTheTotal() {
        QCOMPARE(TotalText("[0 比奇城]", "", 0),
                 std::string("[0 比奇城]      总计刷新怪物数量：0只"));
        QCOMPARE(TotalText("[0 比奇城]", "SAFE MUSIC(3)", -12),
                 std::string("[0 比奇城]  SAFE MUSIC(3)      总计刷新怪物数量：-12只"));
        QCOMPARE(TotalText("", "", 0), std::string("      总计刷新怪物数量：0只"));
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
