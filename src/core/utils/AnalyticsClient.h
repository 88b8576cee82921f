#pragma once

#include <string>

/// The analytics service's client, as the log reports to it: a start that counts one view, play and view events,
/// custom and level metrics, and a link tracker. This build ships none, so the log never starts one and every
/// report stays at home.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void start(int gameId, const std::string& guid, const std::string& apiKey) = 0;
    virtual void play() = 0;
    virtual void customMetric(const std::string& name, const std::string& group, bool unique) = 0;
    /// type: "count", "range" or "average".
    virtual void levelMetric(const std::string& name, const std::string& type, int levelId, double value,
                             bool unique) = 0;
    /// Records a link and, unless `trackOnly`, opens it; false when it could not.
    virtual bool openLink(const std::string& url, const std::string& name, const std::string& group, bool trackOnly,
                          const std::string& target) = 0;
};
