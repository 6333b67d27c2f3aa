#include "game/services/analytics/AnalyticsEventSender.h"

#include "engine/log/Log.h"
#include "game/services/core/GuardedSdkCall.h"
#include "game/services/vexaro/VexaroContext.h"

#include <fmt/format.h>

namespace game {

namespace {

GameProgressionStatus ToGameStatus(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return GameProgressionStatus::Start;
        case ProgressionStatus::Complete: return GameProgressionStatus::Complete;
        case ProgressionStatus::Fail: return GameProgressionStatus::Fail;
    }
    return GameProgressionStatus::Start;
}

void SendDesign(const std::string& gameAnalyticsId, const std::string& first, const std::string& second) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    GuardedSdkCall("game analytics", [&] { context->GameAnalytics().AddDesignEvent(gameAnalyticsId); });
    GuardedSdkCall("app metrics", [&] { context->AppMetrics().ReportEvent("Design", {{first, second}}); });
}

}  // namespace

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "?";
}

std::string AnalyticsEventSender::NumberText(float value) { return fmt::format("{}", value); }

void AnalyticsEventSender::SendProgressionEvent(ProgressionStatus status, const std::string& first,
                                                const std::string& second) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    GuardedSdkCall("game analytics", [&] { context->GameAnalytics().AddProgressionEvent(ToGameStatus(status), first + "_" + second); });
    GuardedSdkCall("app analytics", [&] { context->AppAnalytics().LogEvent(fmt::format("{}_{}_{}", ToString(status), first, second)); });
    GuardedSdkCall("app metrics", [&] {
        context->AppMetrics().ReportEvent(fmt::format("progression_{}", ToString(status)), {{first, second}});
    });
}

void AnalyticsEventSender::SendDesignEvent(const std::string& first, float second) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    GuardedSdkCall("game analytics", [&] { context->GameAnalytics().AddDesignEvent(first, second); });
    GuardedSdkCall("app metrics", [&] { context->AppMetrics().ReportEvent("Design", {{first, second}}); });
}

void AnalyticsEventSender::SendDesignEvent(const std::string& first, const std::string& second) {
    SendDesign(first + ":" + second, first, second);
}

void AnalyticsEventSender::SendDesignEvent(const std::string& first, const std::string& second, const std::string& third) {
    SendDesign(first + ":" + second + ":" + third, first, second);
}

void AnalyticsEventSender::SendDesignEvent(const std::string& first, const std::string& second, float third) {
    SendDesign(fmt::format("{}:{}:{}", first, second, NumberText(third)), first, second);
}

void AnalyticsEventSender::SendDesignEvent(const std::string& first, const std::string& second, float third, float fourth) {
    SendDesign(fmt::format("{}:{}:{}:{}", first, second, NumberText(third), NumberText(fourth)), first, second);
}

void AnalyticsEventSender::SendDesignPair(const std::string& first, const std::string& second, float third) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    GuardedSdkCall("app metrics", [&] {
        context->AppMetrics().ReportEvent("Design", {{first, nlohmann::ordered_json::array({second, third})}});
    });
}

void AnalyticsEventSender::SendAdEvent(const std::string& first, const std::string& second) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    GuardedSdkCall("app metrics", [&] { context->AppMetrics().ReportEvent("Ad", {{first, second}}); });
}

}  // namespace game
