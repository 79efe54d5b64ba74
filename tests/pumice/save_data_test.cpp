#include "pumice/save_data/save_data.h"

#include <filesystem>

#include "engine/serialization/record_definition.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/save_data/save_data_manager.h"
#include "tests/pumice/configured_test.h"

namespace Game {

struct LoginSaveData : Pumice::SaveData<LoginSaveData> {
  std::string Token;
  int Slot = 7;
  RECORD(LoginSaveData, Token, Slot);
};
DEFINE_RECORD(LoginSaveData);

}  // namespace Game

namespace Pumice {
namespace {

using Game::LoginSaveData;

class SaveDataTest : public ConfiguredTest {
 protected:
  SaveDataTest() {
    SaveDataManager::SetCipherFromConfig();
    SaveDataManager::SetSerializer<JsonUtilitySerializer>();
  }

  static void SaveToken(std::string token) {
    const auto login = LoginSaveData::Load();
    login->Token = std::move(token);
    login->Save();
  }

  const std::string _key = "TG9naW5TYXZlRGF0YQ==";
};

TEST_F(SaveDataTest, SurvivesARestartAndAWipeAndIsUnreadableOnDisk) {
  EXPECT_EQ(LoginSaveData::Load()->Slot, 7);
  EXPECT_FALSE(LoginSaveData::IsExist());
  SaveToken("very secret");
  const std::string stored = Preferences::GetString(_key).value();
  EXPECT_FALSE(Contains(AsText(FromBase64(stored)), "secret"));
  EXPECT_FALSE(Contains(AsText(Bytes::From(ReadFile(Folders::Root() + "/preferences"))), "secret"));

  New<RevisionManager>()->DeleteResourceList();
  Preferences::Unload();
  EXPECT_EQ(LoginSaveData::Load()->Token, "very secret");

  LoginSaveData::Delete();
  Preferences::Unload();
  EXPECT_EQ(LoginSaveData::Load()->Token, "");
}

TEST_F(SaveDataTest, AFailedSaveNamesTheKeyAndLeavesTheStoreAlone) {
  SaveToken("first");
  const auto login = LoginSaveData::Load();
  SaveDataManager::Cipher.reset();
  EXPECT_THROW(login->Save(), SaveDataSerializeException);
  SaveDataManager::SetCipherFromConfig();
  EXPECT_EQ(LoginSaveData::Load()->Token, "first");
}

// What cannot be read starts again from its defaults, once, and is kept aside; a record written with other keys comes
// back once those keys are.
TEST_F(SaveDataTest, AnUnreadableRecordIsSetAsideAndItsDefaultTakesItsPlace) {
  for (const std::string& damaged :
       Array<std::string>{"not base64!", "AAAA", ToBase64(SaveDataManager::Cipher->Encrypt(ToBytes("{")))}) {
    Preferences::SetString(_key, damaged);
    EXPECT_EQ(LoginSaveData::Load()->Slot, 7) << damaged;
    EXPECT_TRUE(LoginSaveData::WasSetAside());
    EXPECT_FALSE(LoginSaveData::IsExist());
    EXPECT_EQ(Preferences::GetString(_key + ".damaged"), damaged);
  }
  // Each time is told once.
  EXPECT_EQ(SaveDataBase::TakeSetAsideSinceAsked(), std::vector<std::string>(3, _key));
  EXPECT_TRUE(SaveDataBase::TakeSetAsideSinceAsked().empty());

  SaveToken("first");
  const std::string stored = Preferences::GetString(_key).value();
  const Pumice::CryptoManager otherKeys(Bytes::Repeat(9, 32));
  Preferences::SetString(_key, ToBase64(otherKeys.Encrypt(ToBytes(R"({"Token": "other"})"))));
  EXPECT_EQ(LoginSaveData::Load()->Token, "");
  Preferences::SetString(_key + ".damaged", stored);
  EXPECT_EQ(LoginSaveData::Load()->Token, "first");
  EXPECT_TRUE(LoginSaveData::IsExist());
  EXPECT_FALSE(Preferences::HasKey(_key + ".damaged"));
}

// A write that settles what has come to pass lands at once where it can; where the disk refuses it, it reads back at
// once all the same and lands as soon as the disk takes writes, while one that cannot wait fails and leaves the store
// as it was.
TEST_F(SaveDataTest, AWriteThatMayLandLaterReadsAtOnceAndLandsOnceTheDiskTakesIt) {
  SaveToken("first");
  const auto login = LoginSaveData::Load();
  login->Token = "second";
  EXPECT_TRUE(SaveDataWrite().Save(*login).CommitOrLater());
  EXPECT_EQ(LoginSaveData::Load()->Token, "second");

  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  std::filesystem::create_directory(inTheWay);
  login->Token = "third";
  EXPECT_THROW(SaveDataWrite().Save(*login).Commit(), SaveDataSerializeException);
  EXPECT_EQ(LoginSaveData::Load()->Token, "second");
  EXPECT_FALSE(SaveDataWrite().Delete<LoginSaveData>().CommitOrLater());
  EXPECT_FALSE(LoginSaveData::IsExist());
  EXPECT_THROW(SaveDataBase::Flush(), IoError);
  std::filesystem::remove(inTheWay);
  SaveDataBase::Flush();
  Preferences::Unload();
  EXPECT_FALSE(LoginSaveData::IsExist());
}

}  // namespace
}  // namespace Pumice
