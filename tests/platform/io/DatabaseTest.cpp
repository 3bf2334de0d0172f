#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/io/Database.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using testing::TempFolder;

constexpr const char* createQueue =
    "CREATE TABLE IF NOT EXISTS statistic (\tcounter\tINTEGER PRIMARY KEY AUTOINCREMENT,\tmessageType\tTEXT,"
    "\tparams\tTEXT)";

TEST(Database, AQueueOfRowsKeepsItsOrderAcrossReopening) {
    TempFolder folder;
    const auto file = folder / "queue/stat_queue.db";
    {
        std::string error;
        auto db = Database::open(file, &error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->execute(createQueue).ok());
        auto insert = db->prepare("INSERT INTO statistic (messageType, params) VALUES (:messageType, :params)");
        ASSERT_TRUE(insert);
        const SqlResult first = insert->run(Value::object({{":messageType", "evt"}, {":params", R"({"n":"a"})"}}));
        ASSERT_TRUE(first.ok()) << first.error;
        EXPECT_EQ(first.changes, 1);
        EXPECT_EQ(first.lastInsertId, 1);
        // Keys may leave out the colon; objects go in as their JSON text.
        ASSERT_TRUE(insert->run(Value::object({{"messageType", "pgr"}, {"params", Value::object({{"ts", -5}})}})).ok());
        // Several rows in one statement, with numbered names.
        const SqlResult held = db->execute(
            "INSERT INTO statistic (messageType, params) VALUES (:messageType0, :params0), (:messageType1, :params1)",
            Value::object(
                {{":messageType0", "evt"}, {":params0", "{}"}, {":messageType1", "evt"}, {":params1", "{}"}}));
        ASSERT_TRUE(held.ok()) << held.error;
        EXPECT_EQ(held.changes, 2);
    }
    auto db = Database::open(file);
    ASSERT_TRUE(db);
    EXPECT_EQ(json::stringify(db->execute("SELECT count(*) FROM statistic").rows), R"x([{"count(*)":4}])x");
    ASSERT_TRUE(db->execute("DELETE FROM statistic WHERE ROWID IN (SELECT ROWID FROM statistic LIMIT 1)").ok());
    const SqlResult next = db->execute("SELECT * FROM statistic ORDER BY ROWID ASC LIMIT 1");
    EXPECT_EQ(json::stringify(next.rows), R"([{"counter":2,"messageType":"pgr","params":"{\"ts\":-5}"}])");
    EXPECT_TRUE(db->execute("SELECT * FROM statistic WHERE counter > 99").rows.empty());
}

TEST(Database, ValuesKeepTheirKinds) {
    auto db = Database::open(":memory:");
    ASSERT_TRUE(db);
    const SqlResult named = db->execute("SELECT :whole AS whole, :big AS big, typeof(:big) AS bigType, :fraction AS "
                                        "fraction, :flag AS flag, :none AS empty, :text AS text",
                                        Value::object({{"whole", 42},
                                                       {"big", 1700000000123.0},
                                                       {"fraction", 0.5},
                                                       {"flag", true},
                                                       {"none", nullptr},
                                                       {"text", "é\n"}}));
    ASSERT_TRUE(named.ok()) << named.error;
    EXPECT_EQ(json::stringify(named.rows[0]),
              R"({"whole":42,"big":1700000000123,"bigType":"integer","fraction":0.5,"flag":1,"empty":null,)"
              R"("text":"é\n"})");
    const SqlResult positional = db->execute("SELECT ? + ? AS sum", Value(Value::Array{2, 3}));
    EXPECT_EQ(positional.rows[0]["sum"], Value(5));
    // A "?" has no name to be given by.
    EXPECT_FALSE(db->execute("SELECT ?", Value::object({{"1", 1}})).ok());
}

TEST(Database, ErrorsAreReportedNotThrown) {
    TempFolder folder;
    auto db = Database::open(folder / "a.db");
    ASSERT_TRUE(db);
    const SqlResult bad = db->execute("SELEC 1");
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error.find("syntax error"), std::string::npos) << bad.error;

    const SqlResult missing = db->execute("SELECT :messageType");
    EXPECT_EQ(missing.error, "The parameter :messageType is not given");

    std::string error;
    EXPECT_FALSE(db->prepare("SELECT FROM WHERE", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(db->prepare("  ", &error));
    EXPECT_EQ(error, "The SQL holds no statement");

    // A statement outlives its database.
    auto statement = db->prepare("SELECT 7 AS seven");
    db.reset();
    EXPECT_EQ(statement->run().rows[0]["seven"], Value(7));

    ASSERT_TRUE(files::writeAtomically(folder / "damaged.db", Bytes(4096, 'x')));
    EXPECT_FALSE(Database::open(folder / "damaged.db", &error));
    EXPECT_NE(error.find("damaged.db"), std::string::npos) << error;
    ASSERT_TRUE(files::writeAtomically(folder / "blocker", viewOf("x")));
    EXPECT_FALSE(Database::open(folder / "blocker/x.db", &error));
}

} // namespace
} // namespace tovik
