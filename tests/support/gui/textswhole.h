#pragma once
// Whether a list shows whole the texts it holds, in the languages whose headers
// are the longest.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

#include "core/translation.h"

namespace norv {

inline constexpr Language kLongHeaderLanguages[] = {Language::English, Language::German,
                                                    Language::Russian};

// Every shown column at least as wide as its header and as the view measures its
// cells (a tournament's rows, all of them).
inline void ExpectTextsWhole(const QTableView& list, Language language) {
  const QAbstractItemView& view = list;  // the table's own override is not public
  for (int c = 0; c < list.model()->columnCount(); ++c) {
    if (list.isColumnHidden(c)) continue;
    EXPECT_LE(view.sizeHintForColumn(c), list.columnWidth(c))
        << "column " << c << " in language " << static_cast<int>(language);
    EXPECT_LE(list.horizontalHeader()->sectionSizeHint(c), list.columnWidth(c))
        << "header " << c << " in language " << static_cast<int>(language);
  }
}

// The window built in each of those languages from `args`, readied by `ready`
// and shown: its `list` shows its texts whole.
template <class Window, class List, class... Args>
void ExpectTextsWholeInEachLanguage(List* Window::*list, const std::function<void(Window&)>& ready,
                                    Args&&... args) {
  for (Language language : kLongHeaderLanguages) {
    auto chosen = std::make_optional<ChosenLanguage>(language);
    Window window(args...);
    chosen.reset();  // built in the language, shown as the test left it
    if (ready) ready(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectTextsWhole(*(window.*list), language);
  }
}

}  // namespace norv
