/*
 * A tool window lists each problem of the spawn list check, one row per problem code, followed by
 * the problems of other files, and has a level filter. Fill rebuilds all rows from the check's
 * current results, both on Open and after each check while the panel is visible. A list row keeps,
 * in its file cell's user data, the index of its line in Lines_, so choosing the row emits
 * LineChosen for that line. Rows from other files carry kNowhere and lead nowhere.
 */
#include "ui/problem_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "core/files/paths.h"
#include "core/spawns/spawn_lines.h"
#include "ui/problem_texts.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// Column order matches the header labels set in the constructor; kColumns is the count.
enum Column { kFile, kLine, kMap, kMonster, kLevel, kCode, kMessage, kColumns };

// The levels of the filter, after 全部 (all).
constexpr ProblemLevel kFilterLevels[] = {ProblemLevel::Error, ProblemLevel::Warning};

// Where a row leads: a list line by its index in Lines_, or nowhere.
constexpr int kNowhere = -1;

// Not editable: only the selectable and enabled flags are set.
QTableWidgetItem* TableCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

ProblemPanel::ProblemPanel(const SpawnChecking& checking, QWidget& window)
    : QWidget(&window, Qt::Tool),
      Checking_(checking),
      Level_(new QComboBox(this)),
      Table_(new QTableWidget(0, kColumns, this)) {
    setObjectName(QStringLiteral("problemPanel"));
    setWindowTitle(QStringLiteral("问题列表"));
    resize(720, 360);
    Level_->addItem(QStringLiteral("全部"));
    for (const ProblemLevel level : kFilterLevels) {
        Level_->addItem(QtText(LevelText(level)));
    }
    Table_->setHorizontalHeaderLabels({QStringLiteral("文件"), QStringLiteral("行"),
                                       QStringLiteral("地图"), QStringLiteral("怪物"),
                                       QStringLiteral("级别"), QStringLiteral("代码"),
                                       QStringLiteral("问题")});
    Table_->horizontalHeader()->setStretchLastSection(true);
    Table_->verticalHeader()->hide();
    Table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // In the check's order (the list's lines, then the other files) until the user
    // sorts by a column; the order chosen then stays through the next checks.
    Table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("级别："), this));
    filter->addWidget(Level_);
    filter->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(Table_);
    connect(Level_, &QComboBox::currentIndexChanged, this, &ProblemPanel::Filter);
    connect(Table_, &QTableWidget::cellClicked, this, &ProblemPanel::OnChosen);
    connect(Table_, &QTableWidget::cellActivated, this, &ProblemPanel::OnChosen);
    // Filled while it shows: the check may come often while the user types.
    connect(&checking.Check(), &SpawnListCheck::Checked, this, [this] {
        if (isVisible()) {
            Fill();
        }
    });
}

void ProblemPanel::Open() {
    Fill();
    show();
    raise();
    activateWindow();
}

void ProblemPanel::Fill() {
    // Sorting stays off while rows are added, because a sorting table can move a row between
    // setItem calls, and AddRow's row index or the tooltip set on the last row would then land on
    // the wrong row. Turning sorting back on re-sorts by the user's chosen column.
    Table_->setSortingEnabled(false);
    Table_->setRowCount(0);
    Lines_.clear();
    for (const SpawnListCheck::MarkedLine& marked : Checking_.Check().MarkedLines()) {
        const QTextBlock line = marked.Line.block();
        for (const ProblemCode code : marked.Codes) {
            AddRow(QStringLiteral("刷怪文件"), line.blockNumber() + 1, TextFromQt(line.text()),
                   code, int(Lines_.size()));
        }
        // Pushed after the line's rows, so they all carry Lines_.size() as it was before the push.
        Lines_.push_back(marked.Line);
    }
    for (const FileProblem& problem : Checking_.WorldProblems()) {
        // The file by its name; its whole path is the row's tooltip.
        AddRow(QtText(FileNameOf(problem.File)), int(problem.Line), {}, problem.Code, kNowhere);
        Table_->item(Table_->rowCount() - 1, kFile)->setToolTip(QtText(problem.File));
    }
    Table_->setSortingEnabled(true);
    Filter();
}

void ProblemPanel::AddRow(const QString& file, int line, const std::string& lineText,
                          ProblemCode code, int target) {
    const int row = Table_->rowCount();
    Table_->insertRow(row);
    // For rows from other files, lineText is empty, so their map and monster cells are parsed from
    // empty text.
    const SpawnLine parsed = ParseSpawnLine(lineText);
    auto* fileCell = TableCell(file);
    fileCell->setData(Qt::UserRole, target);
    auto* lineCell = TableCell({});
    lineCell->setData(Qt::DisplayRole, line);  // sorted as a number
    auto* levelCell = TableCell(QtText(LevelText(LevelOf(code))));
    // The level kept as a number for Filter, which compares it with kFilterLevels.
    levelCell->setData(Qt::UserRole, int(LevelOf(code)));
    Table_->setItem(row, kFile, fileCell);
    Table_->setItem(row, kLine, lineCell);
    Table_->setItem(row, kMap, TableCell(QtText(parsed.Text(lineText, SpawnField::Map))));
    Table_->setItem(row, kMonster, TableCell(QtText(parsed.Text(lineText, SpawnField::Monster))));
    Table_->setItem(row, kLevel, levelCell);
    Table_->setItem(row, kCode, TableCell(QtText(ProblemCodeName(code))));
    Table_->setItem(row, kMessage, TableCell(QtText(ProblemText(code))));
}

void ProblemPanel::Filter() {
    const int chosen = Level_->currentIndex();
    for (int row = 0; row < Table_->rowCount(); ++row) {
        const int level = Table_->item(row, kLevel)->data(Qt::UserRole).toInt();
        // Index 0 (全部) hides nothing; index i shows only the rows at kFilterLevels[i - 1], so 1
        // keeps the errors and 2 the warnings.
        Table_->setRowHidden(row, chosen > 0 && level != int(kFilterLevels[chosen - 1]));
    }
}

void ProblemPanel::OnChosen(int row) {
    // Read from the clicked row's own file cell, so the index stays right after sorting, as it
    // moves with the row.
    const int target = Table_->item(row, kFile)->data(Qt::UserRole).toInt();
    if (target != kNowhere) {
        emit LineChosen(Lines_[std::size_t(target)].block());
    }
}

}  // namespace kestrune
