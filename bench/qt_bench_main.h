#pragma once
// The main of a benchmark program that needs widgets: a QApplication without a display, then the
// benchmarks and their ratios.
#include "bench/ratio_reporter.h"

#include <QApplication>

#include <string>
#include <utility>
#include <vector>

namespace bench {

inline int runOffscreenWithRatios(int argc, char** argv, std::string baseline, std::vector<std::string> compared)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runWithRatios(argc, argv, std::move(baseline), std::move(compared));
}

}  // namespace bench
