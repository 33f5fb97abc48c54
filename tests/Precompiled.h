// The headers most tests include, parsed once for each test program instead of once for each of
// its files (tovu_add_test). Every test file still includes what it uses itself.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The Qt programs' tests: only where the target's include path has the module.
#if __has_include(<QApplication>)
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#endif
#if __has_include(<QTest>)
#include <QTest>
#endif
