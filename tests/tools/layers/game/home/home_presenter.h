/*
 * Declares the home scene, its tab view and two ways in.
 */
#pragma once

class HomePresenter : public StandardSceneBase {
 public:
  static Task<> LoadAsync(int tab);
};

class HomeTabView : public Component {};

Task<> OpenHomeAsync();
