// BenchTable: medians and the table rows that every benchmark program prints for scripts/bench.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

inline std::string formatted(double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, value < 10 ? "%.2f %s" : "%.1f %s", value, unit);
    return text;
}

// One row on stdout, tab-separated after the ROW tag: figure, measured, baseline, ratio, target,
// verdict. Everything else a program says goes to stderr.
inline void printRow(const std::string& figure, const std::string& measured,
                     const std::string& baseline, const std::string& ratio,
                     const std::string& target, const std::string& verdict) {
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), baseline.c_str(),
                ratio.c_str(), target.c_str(), verdict.c_str());
    std::fflush(stdout);
}

// A figure whose ratio to its baseline must stay at or below limit.
inline void printAtMostRow(const std::string& figure, const std::string& measured,
                           const std::string& baseline, double ratio, double limit) {
    char ratioText[32];
    char targetText[32];
    std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
    std::snprintf(targetText, sizeof targetText, "<= %.2f", limit);
    printRow(figure, measured, baseline, ratioText, targetText, ratio <= limit ? "met" : "MISSED");
}

// A figure that is only reported.
inline void printReportRow(const std::string& figure, const std::string& measured) {
    printRow(figure, measured, "-", "-", "report", "-");
}

// A figure reported with its baseline and ratio, without a target.
inline void printRatioReportRow(const std::string& figure, const std::string& measured,
                                const std::string& baseline, double ratio) {
    char ratioText[32];
    std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
    printRow(figure, measured, baseline, ratioText, "report", "-");
}

// A figure with a target of its own, reported with its baseline and ratio.
inline void printTargetRow(const std::string& figure, const std::string& measured,
                           const std::string& baseline, double ratio, const std::string& target,
                           bool met) {
    char ratioText[32];
    std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
    printRow(figure, measured, baseline, ratioText, target, met ? "met" : "MISSED");
}
