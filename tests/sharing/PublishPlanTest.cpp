// What publishing reads from a server and decides, without a server.
#include "sharing/PublishPlan.h"

#include "sharing/CalDavSettings.h"
#include "tests/CoreSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace hibimo {
namespace {

const QUrl Collection("https://cloud.example.org/dav/family/year/");
const QUrl Other("https://cloud.example.org/dav/family/other/");

QByteArray ms(const QByteArray& responses) {
    return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">"
           "<d:response><d:href>/dav/family/year/</d:href><d:propstat><d:prop/>"
           "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" +
           responses + "</d:multistatus>";
}
QByteArray resp(const QByteArray& href, const QByteArray& etag, const QByteArray& status = "200 OK") {
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" + etag +
           "</d:getetag></d:prop><d:status>HTTP/1.1 " + status + "</d:status></d:propstat></d:response>";
}
QString key(const QString& uid, const QUrl& collection = Collection) {
    return resourceKey(resourceUrl(collection, uid));
}

TEST(PublishPlan, AListingCountsOnlyWholeAnswersAndEachResponsesOwnStatus) {
    using Etags = std::map<QString, QByteArray>;
    const Etags refused = {{"refused", ""}};
    const std::tuple<const char*, QByteArray, Etags> rows[] = {
        {"relative href", ms(resp("/dav/family/year/a.ics", "\"1\"")), {{key("a"), "\"1\""}}},
        {"absolute href, other spelling",
         ms(resp("HTTPS://Cloud.example.org:443/dav/family/year/%61.ics", "\"2\"")),
         {{key("a"), "\"2\""}}},
        {"href relative to the collection", ms(resp("b.ics", "W/\"3\"")), {{key("b"), "W/\"3\""}}},
        {"ETag not found", ms(resp("/dav/family/year/a.ics", "\"5\"", "404 Not Found")), {{key("a"), ""}}},
        {"responses gone",
         ms("<d:response><d:href>a.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>"
            "<d:response><d:href>b.ics</d:href><d:status>HTTP/1.1 410 Gone</d:status></d:response>"),
         {}},
        {"a namesake elsewhere", ms(resp("/dav/family/other/a.ics", "\"4\"")), {{key("a", Other), "\"4\""}}},
        {"without a status", ms("<d:response><d:href>a.ics</d:href></d:response>"), refused},
        {"cut off", ms(resp("a.ics", "\"1\"")).chopped(20), refused},
        {"empty", "", refused},
        {"not XML", "hello", refused},
        {"no collection", "<d:multistatus xmlns:d=\"DAV:\"/>", refused},
    };
    for (const auto& [name, xml, etags] : rows) {
        const std::optional<Listing> listing = readMultistatus(xml, Collection);
        EXPECT_EQ(listing ? listing->etags : refused, etags) << name;
    }
}

CalendarResource ev(const char* uid, const QByteArray& text) {
    return {uid, "BEGIN:VEVENT\r\nDTSTAMP:1\r\nSUMMARY:" + text + "\r\n"};
}

using K = StepKind;
using Steps = std::vector<std::tuple<K, QString, QByteArray>>;
Steps stepsOf(const Plan& plan) {
    Steps steps;
    for (const Step& s : plan.steps)
        steps.emplace_back(s.kind, s.uid, s.ifMatch);
    return steps;
}

TEST(PublishPlan, OnlyWhatDiffersIsSentAndAWeakEtagIsNeverAPrecondition) {
    PublishRecord record(Collection.toString());
    record.resources() = {{"same", {"\"1\"", eventDigest(ev("same", "x").ics)}},
                          {"edited", {"\"1\"", eventDigest(ev("edited", "old").ics)}},
                          {"phone", {"\"1\"", eventDigest(ev("phone", "x").ics)}},
                          {"weak", {"W/\"1\"", eventDigest(ev("weak", "old").ics)}},
                          {"untagged", {"", eventDigest(ev("untagged", "x").ics)}},
                          {"dropped", {"\"1\"", {}}},
                          {"droppedweak", {"W/\"1\"", {}}},
                          {"vanished", {"\"1\"", {}}}};
    Listing listing;
    for (const char* uid : {"same", "edited", "weak", "dropped", "droppedweak"})
        listing.etags[key(uid)] = record.resources()[uid].etag;
    listing.etags[key("phone")] = "\"9\"";
    listing.etags[key("untagged")] = "";
    listing.etags[key("new", Other)] = "\"1\"";
    // A new stamp says nothing about the event.
    const CalendarResource restamped{"same", "BEGIN:VEVENT\r\nDTSTAMP:2\r\nSUMMARY:x\r\n"};
    const Plan plan = planPublish(record, listing, Collection,
                                  {restamped, ev("edited", "new"), ev("phone", "x"), ev("weak", "new"),
                                   ev("untagged", "x"), ev("new", "x")});
    const Steps expected = {{K::Change, "edited", "\"1\""},  {K::Change, "phone", "\"9\""},
                            {K::Overwrite, "weak", ""},      {K::Create, "new", ""},
                            {K::Delete, "dropped", "\"1\""}, {K::Remove, "droppedweak", ""}};
    EXPECT_EQ(stepsOf(plan), expected);
    EXPECT_EQ(plan.unchanged, 2);
    EXPECT_FALSE(plan.record.resources().count("vanished"));

    // A sync report names only what changed: the rest is as recorded.
    Listing report;
    report.complete = false;
    report.gone = {key("dropped")};
    const Plan synced = planPublish(record, report, Collection, {ev("same", "x"), ev("vanished", "x")});
    const Steps expectedSynced = {{K::Change, "vanished", "\"1\""}, {K::Remove, "droppedweak", ""},
                                  {K::Delete, "edited", "\"1\""},   {K::Delete, "phone", "\"1\""},
                                  {K::Remove, "untagged", ""},      {K::Remove, "weak", ""}};
    EXPECT_EQ(stepsOf(synced), expectedSynced);
}

TEST(PublishPlan, EachReplyHasOneOutcome) {
    using O = ReplyOutcome;
    const std::tuple<K, int, O> rows[] = {
        {K::Create, 201, O::Stored},   {K::Change, 204, O::Stored},   {K::Overwrite, 200, O::Stored},
        {K::Create, 412, O::Conflict}, {K::Change, 412, O::Conflict}, {K::Delete, 412, O::Conflict},
        {K::Overwrite, 412, O::Fail},  {K::Remove, 412, O::Fail},     {K::Delete, 204, O::Gone},
        {K::Delete, 404, O::Gone},     {K::Remove, 410, O::Gone},     {K::Create, 404, O::Fail},
        {K::Change, 409, O::Fail},     {K::Create, 403, O::Fail},     {K::Delete, 403, O::Fail},
        {K::Create, 429, O::Wait},     {K::Delete, 429, O::Wait},     {K::Create, 507, O::Fail},
        {K::Create, 0, O::Fail},       {K::Create, 302, O::Fail},
    };
    for (const auto& [kind, status, outcome] : rows)
        EXPECT_EQ(classifyReply(kind, status), outcome) << int(kind) << " " << status;
    EXPECT_EQ(afterConflict(K::Delete), K::Remove);
    EXPECT_EQ(afterConflict(K::Create), K::Overwrite);
    const QDateTime now = QDateTime::fromString("2026-12-07T10:00:00Z", Qt::ISODate);
    EXPECT_EQ(retryAfterSeconds("5", now), 5);
    EXPECT_EQ(retryAfterSeconds("Mon, 07 Dec 2026 10:01:00 GMT", now), 60);
    EXPECT_EQ(retryAfterSeconds("", now), std::nullopt);
    EXPECT_EQ(retryAfterSeconds("-1", now), std::nullopt);
    EXPECT_EQ(retryAfterSeconds(" 0 ", now), 0);
    EXPECT_EQ(retryAfterSeconds("Mon, 07 Dec 2026 09:59:00 GMT", now), 0); // a moment already past
}

TEST(PublishPlan, AResourceIsNeverTheCollectionNorOutsideIt) {
    EXPECT_EQ(resourceUrl(Collection, "a-1").toString(), "https://cloud.example.org/dav/family/year/a-1.ics");
    EXPECT_EQ(resourceUrl(QUrl("https://h/c/?x=1"), "a").toString(), "https://h/c/a.ics");
    EXPECT_TRUE(resourceUrl(Collection, "../x").toString().startsWith(Collection.toString()));
    EXPECT_TRUE(sameOrigin(QUrl("https://H:443/a"), QUrl("https://h/b")));
    EXPECT_TRUE(sameOrigin(QUrl("http://h:80/a"), QUrl("http://h/b")));
    EXPECT_FALSE(sameOrigin(QUrl("https://h/a"), QUrl("http://h/a")));
    EXPECT_FALSE(sameOrigin(QUrl("https://h/a"), QUrl("https://h:8443/a")));
    EXPECT_FALSE(sameOrigin(QUrl("https://h/a"), QUrl("https://g/a")));
}

TEST(CalDavSettings, OnlyHttpsOrThisMachineAndNothingAfterThePath) {
    for (const char* url :
         {"https://cloud.example.org/remote.php/dav/calendars/family/year/",
          "http://127.0.0.1:5232/family/year/", "http://localhost/family/", "http://[::1]:5232/family/"})
        EXPECT_TRUE(calDavUrlProblem(url).isEmpty()) << url;
    for (const char* url :
         {"http://cloud.example.org/family/", "http://127.0.0.1.example.org/family/",
          "http://10.0.0.1/family/", "ftp://127.0.0.1/family/",
          "https://family:secret@cloud.example.org/year/", "https://cloud.example.org/year/#x",
          "https://cloud.example.org/year/?a=1", "", "cloud.example.org/family"})
        EXPECT_FALSE(calDavUrlProblem(url).isEmpty()) << url;
    EXPECT_EQ(normalisedCollectionUrl(" https://h/年/josé "), "https://h/%E5%B9%B4/jos%C3%A9/");
    EXPECT_EQ(normalisedCollectionUrl("https://h/年"), "https://h/年/");
    EXPECT_FALSE(calDavUserProblem("josé").isEmpty());
    EXPECT_TRUE(calDavUserProblem("家族").isEmpty());
}

TEST(CalDavSettings, RoundTripWithoutThePassword) {
    test::Fixture f;
    CalDavSettings s;
    s.url = "https://cloud.example.org/dav/年/";
    s.user = "family";
    s.kinds = {.privateNotes = true, .marks = false, .almanac = true};
    s.atExit = true;
    ASSERT_TRUE(writeCalDavSettings(f.dir.path(), s));
    EXPECT_EQ(f.bytes(CalDavSettingsFileName),
              QByteArray("\"https://cloud.example.org/dav/\x94\x4e/\"\r\n\"family\"\r\n\"1101100011\"\r\n"));
    const CalDavSettings back = readCalDavSettings(f.dir.path());
    EXPECT_EQ(QStringList({back.url, back.user}), QStringList({s.url, s.user}));
    EXPECT_TRUE(back.kinds.privateNotes && !back.kinds.marks && back.kinds.publicNotes && back.atExit &&
                !back.afterSave && back.kinds.almanac);
}

} // namespace
} // namespace hibimo
