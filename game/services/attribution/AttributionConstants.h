#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

// The attribution SDK's event tokens, six characters each: one per ad and playtime milestone, and
// the purchase revenue and verification outcomes. They are build settings, read from
// content/Vexaro/AttributionTokens.json, and never logged.
struct AttributionConstants {
    using TokenTable = std::map<std::string, std::string, std::less<>>;

    TokenTable TokensForOther;
    TokenTable TokensForPlaytime;
    std::string PurchaseRevenueToken;
    std::string PurchaseVerificationFailedToken;
    std::string PurchaseVerificationUnknownToken;
    std::string PurchaseNotVerifiedToken;

    // The token of a milestone; empty (and an error logged) for a name the table lacks.
    std::string OtherToken(const std::string& name) const { return Lookup(TokensForOther, name); }
    std::string PlaytimeToken(const std::string& name) const { return Lookup(TokensForPlaytime, name); }

    static constexpr const char* kFileName = "AttributionTokens.json";
    // What the file lacks or gets wrong stays empty, and is logged naming the field.
    static AttributionConstants Load(const std::filesystem::path& vexaroContentFolder);

private:
    static std::string Lookup(const TokenTable& table, const std::string& name);
};

// A read-only copy of the milestone tables, with the cross-promotion table beside them.
class AttributionEventTokens {
public:
    explicit AttributionEventTokens(const AttributionConstants& constants)
        : _other(constants.TokensForOther), _playtime(constants.TokensForPlaytime), _crossPromotion{{"cross_1", ""}} {}

    const AttributionConstants::TokenTable& TokensForOther() const { return _other; }
    const AttributionConstants::TokenTable& TokensForPlaytime() const { return _playtime; }
    const AttributionConstants::TokenTable& TokensForCrossPromotion() const { return _crossPromotion; }

private:
    AttributionConstants::TokenTable _other;
    AttributionConstants::TokenTable _playtime;
    AttributionConstants::TokenTable _crossPromotion;
};

}  // namespace game
