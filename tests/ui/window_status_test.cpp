// The status bar's texts.
#include <QTest>

#include "ui/window_status.h"

using namespace kestrune;

// TotalText joins the map item and the total with six spaces and appends 只. A negative total keeps
// its sign, and an empty item leaves the six spaces leading.
class WindowStatusTest : public QObject {
    Q_OBJECT

private slots:
    void totalNamesTheMapItemAndTheTotal() {
        QCOMPARE(TotalText("[0 比奇城]", 0), std::string("[0 比奇城]      总计刷新怪物数量：0只"));
        QCOMPARE(TotalText("[0 比奇城]", -12),
                 std::string("[0 比奇城]      总计刷新怪物数量：-12只"));
        QCOMPARE(TotalText("", 0), std::string("      总计刷新怪物数量：0只"));
    }
};

QTEST_MAIN(WindowStatusTest)
#include "window_status_test.moc"
