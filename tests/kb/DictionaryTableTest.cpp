/*
 * Tests of the knowledge-base dictionary classes. FieldSpec::create and DictionaryTable::create
 * build specs and table descriptions from a class name, matched without regard to case, and give
 * null for unknown names. init(path, ...) calls preInit, opens the file and binds path, name,
 * fields and label, then calls postInit, even when the open fails. access and assign read and
 * write fields of the current record by field name. Recorder logs the hook order, and whether a
 * table was bound at each hook.
 */
#include "Fixture.h"

#include "kb/DictionaryTable.h"
#include "kb/Layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kb::DictionaryTable;

TEST(FieldSpecs, MadeByClassName)
{
    // KORAL_SORITES is a character field of length 46 with a minimum length of 0.
    const auto sorites = kb::FieldSpec::create("KORAL_SORITES");
    ASSERT_TRUE(sorites);
    EXPECT_EQ(sorites->hyperLabel(), (kb::HyperLabel{"SORITES", "", "", ""}));
    EXPECT_EQ(sorites->type(), 'C');
    EXPECT_EQ(sorites->length(), 46);
    EXPECT_EQ(sorites->minLength(), 0);

    // A lowercase class name is accepted; the hyper label carries the upper and mixed-case forms.
    const auto slot = kb::FieldSpec::create("masten_ann37");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->hyperLabel(), (kb::HyperLabel{"ANN37", "Ann37", "", "Masten_ann37"}));
    EXPECT_EQ(slot->type(), 'N');
    EXPECT_EQ(slot->length(), 4);
    EXPECT_EQ(slot->decimals(), 0);
    EXPECT_FALSE(slot->minLength()); // -1: no minimum length is set at all
    EXPECT_TRUE(slot->picture().empty());
    EXPECT_FALSE(slot->required());

    EXPECT_EQ(kb::FieldSpec::create("DRAVELIN_ANN_NO")->minLength(), 0);
    EXPECT_EQ(kb::FieldSpec::create("DRAVELIN_FCM")->type(), 'M');
    EXPECT_EQ(kb::FieldSpec::create("MASTENDPT_NUMBLE")->length(), 58);
    // Only MASTENDPT_NUMBLE exists, with length 58; MASTEN_NUMBLE gives null.
    EXPECT_FALSE(kb::FieldSpec::create("MASTEN_NUMBLE"));
}

TEST(DictionaryClasses, FieldListIsNewOnEveryRead)
{
    const auto masten = DictionaryTable::create("MASTEN");
    ASSERT_TRUE(masten);
    // Each fieldDesc call builds new spec objects: equal by value, never the same addresses.
    const auto first = masten->fieldDesc();
    const auto second = masten->fieldDesc();
    ASSERT_EQ(first.size(), 54u);
    ASSERT_EQ(second.size(), 54u);
    EXPECT_EQ(first[0].symbol, "HEURISTIC");
    EXPECT_EQ(first[0].name, "HEURISTIC");
    EXPECT_EQ(first[53].spec->className(), "MASTEN_ANN51");
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i].spec.get(), second[i].spec.get());
        EXPECT_EQ(*first[i].spec, *second[i].spec);
    }
    EXPECT_TRUE(masten->indexList().empty());
    // Table names also match without regard to case; an unknown name gives null.
    EXPECT_EQ(DictionaryTable::create("dravelin")->fieldDesc().size(), 93u);
    EXPECT_FALSE(DictionaryTable::create("NOSUCH"));
}

TEST(DictionaryClasses, DefaultsBeforeTheOpener)
{
    // Before init there is no path and no table; the name comes from the class, the driver is
    // DBFNTX and the order is 0.
    const auto pelk = DictionaryTable::create("PELK");
    EXPECT_EQ(pelk->cDbfPath(), "");
    EXPECT_EQ(pelk->cName(), "Pelk.DBF");
    EXPECT_EQ(std::get<std::string>(pelk->xDriver()), "DBFNTX");
    EXPECT_FALSE(pelk->lReadOnlyMode());
    EXPECT_FALSE(pelk->lSharedMode());
    EXPECT_EQ(pelk->nOrder(), 0);
    EXPECT_FALSE(pelk->table());
}

// Records the hooks the opener sends.
class Recorder final : public DictionaryTable {
public:
    using DictionaryTable::DictionaryTable;
    // Filled by the two hooks in call order, each noting whether a table was already bound.
    std::string calls;

protected:
    void preInit() override { calls += table() ? "pre(open)" : "pre"; }
    void postInit() override { calls += table() ? ",post(open)" : ",post"; }
};

TEST(DictionaryClasses, OpenerOnAnotherFolder)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::koralDbf(),
                 {{std::string("Ecology"), 12.0, 3.0, 4.0}, {std::string("Ethics"), 13.0, 5.0, 0.0}});
    Recorder koral(kb::layouts::koralDbf());
    const std::string file = (folder.path() / "KORAL.DBF").string();
    // An empty status means the open succeeded; the hooks show preInit before the open and
    // postInit after it.
    koral.init(file, false, false);

    EXPECT_EQ(koral.status(), "");
    ASSERT_TRUE(koral.table());
    EXPECT_EQ(koral.calls, "pre,post(open)");
    // cDbfPath is the file's folder with a trailing slash, and cName is the file name.
    EXPECT_EQ(koral.cDbfPath(), folder.path().string() + "/");
    EXPECT_EQ(koral.cName(), "KORAL.DBF");
    EXPECT_EQ(koral.lSharedMode(), false);
    EXPECT_EQ(koral.label(), (kb::HyperLabel{"KORAL", "Koral", "Koral", "Koral"}));
    ASSERT_EQ(koral.dataFields().size(), 4u);
    EXPECT_EQ(koral.dataFields()[2].symbol, "SIGMOID");
    // Field positions count from 1, so SIGMOID, the third field, has position 3.
    EXPECT_EQ(koral.dataFields()[2].position, 3);
    EXPECT_EQ(koral.dataFields()[2].alias, "");
    EXPECT_EQ(koral.selectedOrder(), 0);

    // On the first record; the properties read and write by field.
    EXPECT_EQ(koral.table()->recNo(), 1);
    // Field names match without regard to case. A numeric field reads as a double, and assign
    // returns what the table stored, cut from 60 to the field's 46 characters.
    EXPECT_EQ(std::get<double>(koral.access("MATRIX")), 12.0);
    EXPECT_EQ(std::get<std::string>(koral.access("sorites")).substr(0, 7), "Ecology");
    const auto stored = koral.assign("SORITES", std::string(60, 'x'));
    EXPECT_EQ(std::get<std::string>(stored), std::string(46, 'x')); // what the table holds
    // A name the table lacks throws std::out_of_range.
    EXPECT_THROW(koral.access("NUMBLE"), std::out_of_range);
}

TEST(DictionaryClasses, OpenerArgumentsOfTheWrongKindAreIgnored)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::mastenDbt(), {});
    // The static exclusive setting is restored right after init. Arguments of the wrong types are
    // ignored, so shared mode comes from that setting, off here, and the driver stays DBFNTX.
    DictionaryTable::setExclusive(false);
    DictionaryTable log(kb::layouts::mastenDbt());
    log.init((folder.path() / "MASTEN.DBT").string(), 1.0, std::string("yes"), 7.0);
    DictionaryTable::setExclusive(true);
    EXPECT_EQ(log.status(), "");
    EXPECT_EQ(log.lSharedMode(), true); // from the exclusive setting, which was off
    EXPECT_FALSE(log.lReadOnlyMode());
    EXPECT_EQ(std::get<std::string>(log.xDriver()), "DBFNTX");
}

TEST(DictionaryClasses, FailedOpenBindsNothing)
{
    kbtest::Folder folder;
    Recorder missing(kb::layouts::pelkDbf());
    // A missing file leaves a non-empty status, no table and no fields. Both hooks still run
    // without a bound table, the label is still set, and access throws xbase::Error.
    missing.init((folder.path() / "PELK.DBF").string(), false);
    EXPECT_NE(missing.status(), "");
    EXPECT_FALSE(missing.table());
    EXPECT_TRUE(missing.dataFields().empty());
    EXPECT_EQ(missing.calls, "pre,post");
    EXPECT_EQ(missing.label().caption, "Pelk"); // labelled all the same
    EXPECT_THROW(missing.access("AI"), xbase::Error);

    folder.write(kb::layouts::pelkDbf(), {});
    DictionaryTable otherDriver(kb::layouts::pelkDbf());
    // A DBFCDX driver is refused; the status names the driver and no table is bound.
    otherDriver.init((folder.path() / "PELK.DBF").string(), false, false, std::string("DBFCDX"));
    EXPECT_NE(otherDriver.status().find("DBFCDX"), std::string::npos);
    EXPECT_FALSE(otherDriver.table());
}

TEST(DictionaryClasses, AFolderWithoutFileNameTakesTheClassFile)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::koralDbt(), {{std::string("About")}});
    DictionaryTable settings(kb::layouts::koralDbt());
    // A bare folder takes the class's file name, and the file on disk is found without regard to
    // case.
    settings.init(folder.path().string() + "/", false);
    EXPECT_EQ(settings.status(), "");
    EXPECT_EQ(settings.cName(), "Koral.Dbt"); // matched without regard to case on disk
}

} // namespace
